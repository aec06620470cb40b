import QtQuick

Label {
    x: Theme.titleX
    y: Theme.barHeight / 2 + Theme.smallGap
    width: Theme.displaySize - 2 * Theme.titleX
    color: Theme.barMuted
    font.pixelSize: Theme.smallText
}
