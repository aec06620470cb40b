import QtQuick

// A part of a date between its down and up buttons, which are named `stem` followed by "down" and "up".
Column {
    id: stepper

    required property string stem
    property alias valueName: value.objectName
    property alias caption: caption.text

    Caption {
        id: caption
        height: Theme.captionHeight
        verticalAlignment: Text.AlignTop
    }

    Card {
        width: row.width
        height: row.height
        radius: Theme.smallRadius
        border.color: Theme.fieldEdge

        Row {
            id: row

            IconButton {
                objectName: stepper.stem + "down"
                text: "Earlier " + stepper.stem
                glyph: "remove"
            }

            Label {
                id: value
                width: Theme.compactHeight
                height: Theme.controlHeight
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.largeText
                strong: true
            }

            IconButton {
                objectName: stepper.stem + "up"
                text: "Later " + stepper.stem
                glyph: "add"
            }
        }
    }
}
