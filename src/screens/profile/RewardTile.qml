import QtQuick
import Ui

// One shield with its count beside it. Picture 1 is the shield that has not been earned yet.
Card {
    id: tile

    required property int index
    required property var modelData
    readonly property bool earned: shield.picture > 1
    readonly property int shieldSize: 104

    Icon {
        id: shield
        objectName: "shield" + (tile.index + 1)

        property int picture: 1

        x: Theme.mediumGap
        y: Theme.padding
        size: tile.shieldSize
        glyph: "shield"
        color: tile.earned ? Theme.accent : Theme.edge

        Icon {
            anchors.centerIn: parent
            size: Theme.hugeText
            glyph: tile.earned ? tile.modelData.glyph : "lock_outline"
            color: tile.earned ? Theme.accentInk : Theme.fieldEdge
        }
    }

    Label {
        id: count
        objectName: tile.modelData.countName
        anchors.left: shield.right
        anchors.right: parent.right
        anchors.margins: Theme.smallGap
        anchors.verticalCenter: shield.verticalCenter
        visible: false
        font.pixelSize: text.length > 3 ? Theme.titleText : Theme.hugeText
        strong: true
    }

    Caption {
        x: count.x
        anchors.verticalCenter: shield.verticalCenter
        visible: !tile.earned
        text: "Not earned"
    }

    Label {
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        text: tile.modelData.caption
        font.pixelSize: Theme.largeText
        strong: true
    }
}
