import QtQuick
import Ui

PlanLayout {
    heading: "Sanctions"

    PlanPanel {
        id: plan
        objectName: "seatingplan2"

        // Whether the desks show the plan that the service sent.
        property bool isFilled: false

        x: Theme.parked

        Room {
            id: room
            advice: "Choose + or − for a sanction, then tap desks. Students are seated on the seating plan."
        }

        Repeater {
            model: 33

            SanctionsDesk { isFilled: plan.isFilled }
        }

        Column {
            x: room.side.x + Theme.tinyGap
            y: room.side.y
            width: room.side.width
            spacing: Theme.mediumGap

            Category { caption: "Lateness"; stem: "late" }
            Category { caption: "Equipment" }
            Category { caption: "Behaviour" }
            Category { caption: "Homework" }
            Category { caption: "Mobile" }
            Category { caption: "Uniform" }
            Category { caption: "Truancy" }
            Category { caption: "Defiance" }
        }

        Button {
            objectName: "savesubjectprofile"
            x: room.x
            y: Theme.actionsY
            text: "Save"
            glyph: "save"
            primary: true
        }
    }

    component Category: Item {
        id: category

        property string caption
        property string stem: caption.toLowerCase()

        width: parent.width
        height: Theme.captionHeight + Theme.controlHeight

        Label {
            text: category.caption + " (" + category.caption[0] + ")"
            font.pixelSize: Theme.smallText
            strong: true
        }

        Mode {
            stem: category.stem
            direction: "down"
            description: category.caption + ": take one away"
            glyph: "remove"
        }

        Mode {
            x: category.width - width
            stem: category.stem
            direction: "up"
            description: category.caption + ": add one"
            glyph: "add"
        }
    }

    component Mode: PlanTool {
        property string stem
        property string direction

        y: Theme.captionHeight
        width: (parent.width - Theme.tinyGap) / 2
        buttonName: stem[0] + direction
        markerName: stem + direction
        markerPicture: 2
        markerVisible: false
    }
}
