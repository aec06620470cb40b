import QtQuick
import Ui

// The panel that holds a plan's room and tools. Below the bar it lies on a ground of its own, so that while it
// slides it can be drawn as one picture with nothing to show through; its parts keep the display's coordinates.
Panel {
    id: panel

    default property alias parts: parts.data

    y: Theme.barHeight
    height: Theme.displaySize - y

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        id: parts
        y: -panel.y
        width: panel.width
        height: Theme.displaySize
    }
}
