import QtQuick

// A screen's actions, at the left of the bottom edge.
Row {
    x: Theme.margin
    y: Theme.actionsY
    spacing: Theme.smallGap
}
