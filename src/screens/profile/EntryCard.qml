import QtQuick
import Ui

// One target or triumph: its date, its text and its buttons.
ListCard {
    id: card

    // "target" or "triumph".
    required property string noun
    required property string badge
    required property bool ticks
    readonly property bool achieved: background.picture === 2
    readonly property bool setByStudent: visible && !remove.visible

    glyph: achieved ? "check" : badge
    fill: achieved ? Theme.greenFill : Theme.card

    Rectangle {
        id: background
        objectName: "targetbackground"

        property int picture: 1

        parent: card
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.clear
        border.color: card.achieved ? Theme.greenInk : Theme.edge
    }

    Row {
        spacing: Theme.gap

        Caption { objectName: card.noun + "created" }

        Caption {
            visible: card.setByStudent
            text: "Set by the student"
        }

        Caption {
            visible: card.achieved
            text: "Achieved"
            color: Theme.greenInk
            strong: true
        }
    }

    Paragraph {
        objectName: card.noun + "comment"
        maximumLineCount: 3
    }

    actions: [
        IconButton {
            objectName: card.ticks ? "targettick" : ""
            visible: card.ticks
            text: card.achieved ? "Mark as not achieved" : "Mark as achieved"
            glyph: card.achieved ? "check_box" : "check_box_outline_blank"
            Accessible.checkable: true
            Accessible.checked: card.achieved
        },
        IconButton {
            objectName: "targetenlarge"
            text: "Read in full"
            glyph: "zoom_in"
        },
        // Keeps the buttons in their columns where there is no delete.
        Item {
            width: remove.width
            height: remove.height

            IconButton {
                id: remove
                objectName: "deletesubject"
                text: "Delete this " + card.noun
                glyph: "delete"
            }
        }
    ]
}
