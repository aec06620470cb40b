import QtQuick

// Marks the control that has the keyboard.
Rectangle {
    anchors.fill: parent
    anchors.margins: -Theme.thickLine - Theme.line
    radius: Theme.radius + Theme.thickLine
    color: Theme.clear
    border.color: Theme.accent
    border.width: Theme.thickLine
}
