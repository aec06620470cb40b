import QtQuick
import Ui

// The title and the eight skills of a test.
AssessmentEditor {
    id: sheet

    property bool isNew: true

    title: isNew ? "New skills test" : "Edit skills test"
    note: isNew ? "A test needs a title and skill 1. With both empty, Save cancels it." : ""
    cardWidth: Theme.contentWidth

    Field {
        objectName: "skillname"
        caption: "Title"
    }

    Grid {
        id: skills
        width: parent.width
        columns: 2
        spacing: Theme.gap

        Repeater {
            model: 8

            TextBox {
                required property int index

                objectName: "skill" + (index + 1)
                width: (skills.width - skills.spacing) / 2
                caption: "Skill " + (index + 1)
                lines: 2
            }
        }
    }
}
