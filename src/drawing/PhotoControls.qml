import QtQuick
import Ui

// The foot of the tool column: the photo's controls and messages, the help, and the snapshot with its notice.
Item {
    id: controls

    property bool viewing

    ToolTile { id: firstTile; objectName: "cameraroll"; column: 0; text: "Gallery"; glyph: "photo_library" }
    ToolTile { objectName: "camerabutton"; column: 1; text: "Camera"; glyph: "photo_camera" }
    ToolTile { objectName: "clearcamera"; column: 2; text: "No photo"; glyph: "hide_image" }

    Item {
        y: firstTile.height + Theme.smallGap
        width: parent.width
        visible: !controls.viewing

        Item {
            id: photoPanel
            objectName: "mcPanel"
            width: parent.width
            height: Theme.controlHeight

            Button { objectName: "btnSave"; width: help.x - Theme.smallGap; text: "Stamp and save"; glyph: "verified" }
            Button { id: help; objectName: "btnHelp"; x: parent.width - width; text: "Help"; glyph: "help_outline" }
        }

        Paragraph {
            objectName: "infoBox"
            y: photoPanel.height + Theme.smallGap
            color: Theme.muted
            font.pixelSize: Theme.smallText
        }
    }

    Button {
        id: snapshot
        objectName: "savebutton"
        y: 186
        width: parent.width
        text: "Snapshot to the gallery"
        glyph: "add_photo_alternate"
    }

    // Turned round, so that the notice comes in from the right edge as its x grows.
    Item {
        x: parent.width + Theme.margin
        y: snapshot.y - Theme.smallGap
        rotation: 180

        Item {
            objectName: "savemessage"
            x: -449.75
            width: 763
            height: Theme.compactHeight

            Rectangle {
                x: 316
                width: 132
                height: parent.height
                rotation: 180
                radius: Theme.smallRadius
                color: Theme.greenFill

                Label {
                    anchors.centerIn: parent
                    text: "Snapshot saved"
                    color: Theme.greenInk
                    font.pixelSize: Theme.smallText
                    strong: true
                }
            }
        }
    }

    RowButton {
        objectName: "mcHelp"
        y: -controls.y
        width: parent.width
        height: controls.y - Theme.smallGap
        padding: Theme.gap
        visible: false
        text: "Close the help"

        contentItem: Column {
            spacing: Theme.mediumGap

            Label {
                text: "Photos on the board"
                font.pixelSize: Theme.largeText
                strong: true
            }

            Paragraph {
                text: "Gallery and Camera put a photo under your drawing. A wide photo is turned on its side.\n\n"
                      + "Stamp and save marks the photo as checked and adds that copy, without your drawing, to the "
                      + "gallery.\n\nSnapshot adds the whole screen to the gallery, without the tools."
                font.pixelSize: Theme.smallText
            }

            Caption { text: "Press here to close." }
        }
    }
}
