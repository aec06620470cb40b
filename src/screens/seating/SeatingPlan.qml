import QtQuick
import Ui

PlanLayout {
    heading: "Seating plan"

    PlanPanel {
        id: plan
        objectName: "seatingplan"

        // The desk that was taken hold of last, which lies on top of the others.
        property int liftedDesk: 0
        // Whether the desks show the plan that the service sent.
        property bool isFilled: false

        x: Theme.parked

        Room {
            id: room
            objectName: "room"
            advice: "Pick a student or a mark, then tap a desk."
        }

        Row {
            objectName: "colourkey"
            x: room.footer.right - width
            y: room.footer.y + (room.footer.height - height) / 2
            spacing: Theme.tinyGap

            Key { picture: 4; text: "On target" }
            Key { picture: 3; text: "Just below" }
            Key { picture: 2; text: "Half a grade or more below" }
        }

        // Holds the desks alone, so that a lifted desk stays under the list and the tools.
        Item {
            Repeater {
                model: 33

                SeatingDesk {
                    z: index + 1 === plan.liftedDesk ? 1 : 0
                    isFilled: plan.isFilled
                }
            }
        }

        StudentList {
            x: room.side.x
            y: room.side.y
            width: room.side.width
            height: room.side.height
        }

        Item {
            objectName: "savesubjectprofile"
            x: room.x
            y: Theme.actionsY
            width: save.width
            height: save.height

            Button {
                id: save
                objectName: "saveprofile"
                text: "Save"
                glyph: "save"
                primary: true
            }
        }

        Row {
            x: room.footer.right - width
            y: Theme.actionsY
            spacing: Theme.smallGap

            Mark { caption: "EAL"; description: "English as an additional language" }
            Mark { caption: "SEN"; description: "Special educational needs" }
            Mark { caption: "FSM"; description: "Free school meals" }
            Mark { caption: "PP"; description: "Pupil premium" }
            Mark { caption: "Boy"; description: "Mark as a boy"; glyph: "male" }
            Mark { caption: "Girl"; description: "Mark as a girl"; glyph: "female" }
        }
    }

    component Mark: PlanTool {
        width: 76
        buttonName: caption.toLowerCase()
        markerName: buttonName + "behind"
    }

    component Key: Rectangle {
        id: key

        property int picture
        property alias text: label.text

        width: label.x + label.width + Theme.tinyGap
        height: Theme.smallIcon
        radius: Theme.tinyGap
        color: Theme.ragFills[picture - 1]

        Icon {
            x: Theme.thickLine
            y: Theme.line
            size: Theme.deskIcon
            glyph: Theme.ragIcons[key.picture - 1]
            color: label.color
        }

        Label {
            id: label
            x: Theme.deskIcon + Theme.tinyGap
            height: key.height
            color: Theme.ragInks[key.picture - 1]
            font.pixelSize: Theme.tinyText
        }
    }
}
