import QtQuick

// The one tooltip: below its control, or above it at the foot of the display.
Rectangle {
    id: tip

    readonly property Item owner: Tips.owner

    width: label.implicitWidth + 2 * Theme.smallGap
    height: label.implicitHeight + 2 * Theme.tinyGap
    radius: Theme.smallRadius
    color: Theme.ink
    visible: false

    onOwnerChanged: {
        visible = false
        if (owner)
            pause.restart()
    }

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.barInk
        font.pixelSize: Theme.smallText
    }

    Timer {
        id: pause
        interval: 600
        onTriggered: {
            if (!tip.owner)
                return
            label.text = tip.owner.text
            const box = tip.owner.mapToItem(tip.parent, 0, 0, tip.owner.width, tip.owner.height)
            const furthestX = Theme.displaySize - tip.width - Theme.tinyGap
            const below = box.bottom + Theme.tinyGap
            tip.x = Math.max(Theme.tinyGap, Math.min(furthestX, box.x + (box.width - tip.width) / 2))
            tip.y = below + tip.height < Theme.displaySize ? below : box.y - tip.height - Theme.tinyGap
            tip.visible = true
        }
    }
}
