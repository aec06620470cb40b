import QtQuick
import Ui

Dialog {
    titleName: "titlemagnify"

    Field {
        objectName: "Subject"
        caption: "Subject"
        defaultButton: ok
    }

    Field {
        objectName: "Room"
        caption: "Room"
        defaultButton: ok
    }

    Column {
        width: parent.width

        Caption {
            height: Theme.captionHeight
            verticalAlignment: Text.AlignTop
            text: "Colour"
        }

        Grid {
            id: swatches
            width: parent.width
            columns: 8
            spacing: Theme.smallGap

            Repeater {
                model: Theme.lessonColours.length

                Item {
                    id: swatch

                    required property int index

                    width: (swatches.width + swatches.spacing) / swatches.columns - swatches.spacing
                    height: Theme.controlHeight

                    RowButton {
                        objectName: "colour" + (swatch.index + 1)
                        anchors.fill: parent
                        fill: Theme.lessonColours[swatch.index].fill
                        text: Theme.lessonColours[swatch.index].name
                        hasTip: true
                        Accessible.role: Accessible.RadioButton
                        Accessible.checked: mark.picture === 2
                    }

                    Icon {
                        id: mark
                        objectName: "colourh" + (swatch.index + 1)

                        property int picture: 1

                        anchors.centerIn: parent
                        glyph: picture === 2 ? "check_circle" : ""
                        color: Theme.ink
                    }
                }
            }
        }
    }

    actions: Button {
        id: ok
        objectName: "yesbutton"
        text: "OK"
        glyph: "check"
        primary: true
    }
}
