import QtQuick
import Ui

// The analysis's title, and one of its skills.
Dialog {
    id: editor

    readonly property int innerWidth: cardWidth - 2 * padding
    readonly property int shortField: 136
    readonly property int halfWidth: (innerWidth - Theme.gap) / 2

    title: "Gap analysis"
    note: "To cancel, leave the title and the first skill's objective empty and press Done."
    cardWidth: Theme.contentWidth

    Row {
        spacing: Theme.gap

        Field {
            objectName: "gapanalysistitle"
            width: editor.innerWidth - 2 * (editor.shortField + Theme.gap)
            caption: "Title"
        }

        Field {
            objectName: "gapquestionno1"
            width: editor.shortField
            caption: "Question number"
            hint: "Such as Q3b"
        }

        Field {
            objectName: "skillmark1"
            width: editor.shortField
            caption: "Maximum mark"
        }
    }

    SkillText {
        width: parent.width
        labelName: "skillobjective1"
        fieldName: "gapskill1"
        hint: "What the question tests"
    }

    Repeater {
        model: 3

        Row {
            id: pair

            required property int index

            spacing: Theme.gap

            SkillText {
                width: editor.halfWidth
                labelName: "skillfeed" + (pair.index + 1)
                fieldName: "gapfeed" + (pair.index + 1)
            }

            SkillText {
                width: editor.halfWidth
                labelName: "skillanswer" + (pair.index + 1)
                fieldName: "gapanswer" + (pair.index + 1)
            }
        }
    }

    actions: [
        // The arrows keep their places when one is hidden, so that a run of presses never lands on the other.
        Item {
            width: next.x + next.width
            height: next.height

            Button {
                id: previous
                objectName: "gapback"
                text: "Previous"
                glyph: "arrow_back"
            }

            Button {
                id: next
                objectName: "forward"
                x: previous.width + Theme.smallGap
                text: "Next skill"
                glyph: "arrow_forward"
            }
        },
        Button {
            objectName: "submitdate"
            text: "Done"
            glyph: "check"
            primary: true
        }
    ]
}
