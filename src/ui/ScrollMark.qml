import QtQuick

// The thumb at the right edge of a view that holds more than it shows: where it stands, and how much is in view.
// It goes beside the view, in the same parent.
Rectangle {
    required property Flickable view

    x: view.x + view.width - width - Theme.thickLine
    y: view.y + view.visibleArea.yPosition * view.height
    width: Theme.tinyGap
    height: view.visibleArea.heightRatio * view.height
    radius: width / 2
    color: view.activeFocus ? Theme.accent : Theme.fieldEdge
    visible: view.interactive
}
