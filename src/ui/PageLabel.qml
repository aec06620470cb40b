import QtQuick

// "Screen 1", along the bottom edge.
Label {
    objectName: "pagenumber"
    x: (Theme.displaySize - width) / 2
    y: Theme.actionsY
    height: Theme.controlHeight
    color: Theme.muted
}
