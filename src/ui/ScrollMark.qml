import QtQuick

// The thumb at the right edge of a view that holds more than it shows: where it stands, and how much is in view.
// It goes beside the view, in the same parent. However much the view holds, the thumb stays long enough to see.
Rectangle {
    required property Flickable view
    // How far below the top of the view the thumb stands.
    readonly property real offset: view.visibleArea.heightRatio < 1
                                   ? view.visibleArea.yPosition / (1 - view.visibleArea.heightRatio)
                                     * (view.height - height)
                                   : 0

    x: view.x + view.width - width - Theme.thickLine
    y: view.y + offset
    width: Theme.tinyGap
    height: Math.min(view.height, Math.max(Theme.gap, view.visibleArea.heightRatio * view.height))
    radius: width / 2
    color: view.activeFocus ? Theme.accent : Theme.fieldEdge
    visible: view.interactive
}
