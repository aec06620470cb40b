import QtQuick
import Drawing.Painted
import Ui

// One mind map: the whole card opens it. The picture is enlarged from its box to fill the room above the title.
Item {
    id: tile

    property rect pictureBox

    visible: false

    RowButton {
        objectName: "editmindmap"
        anchors.fill: parent
        text: "View " + title.text
    }

    Rectangle {
        id: frame
        x: Math.round((tile.width - width) / 2)
        y: Theme.mediumGap
        width: 160
        height: 248
        color: Theme.page

        Icon {
            anchors.centerIn: parent
            glyph: "image"
            color: Theme.fieldEdge
        }

        Item {
            x: -tile.pictureBox.x * scale
            y: -tile.pictureBox.y * scale
            scale: frame.width / tile.pictureBox.width
            transformOrigin: Item.TopLeft

            Picture {
                objectName: "imgLoader"
                x: tile.pictureBox.x
                y: tile.pictureBox.y
                width: tile.pictureBox.width
                height: tile.pictureBox.height
            }
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.clear
            border.color: Theme.edge
        }
    }

    Label {
        id: title
        objectName: "mindmaptitle"
        x: Theme.gap
        y: frame.y + frame.height
        width: tile.width - 2 * x
        height: tile.height - y
        horizontalAlignment: Text.AlignHCenter
        strong: true
    }

    IconButton {
        objectName: "deletemindmap"
        x: tile.width - width - Theme.smallGap
        y: Theme.smallGap
        text: "Delete this mind map"
        glyph: "delete"
    }
}
