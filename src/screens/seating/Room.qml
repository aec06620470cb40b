import QtQuick
import Ui

// The floor that both plans' desks stand on, with a line of advice under it.
Rectangle {
    property alias advice: advice.text
    // The line under the floor, and the column beside it.
    readonly property rect footer: Qt.rect(x, y + height, width, Theme.actionsY - y - height)
    readonly property rect side: Qt.rect(x + width + Theme.smallGap, y, 112, Theme.displaySize - Theme.gap - y)

    x: 20
    y: Theme.barHeight + Theme.smallGap
    width: 632
    height: 612
    color: Theme.floor

    Caption {
        id: advice
        y: parent.height
        height: parent.footer.height
        font.pixelSize: Theme.tinyText
    }
}
