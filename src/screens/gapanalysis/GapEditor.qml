import QtQuick
import Ui

// The analysis's title, and one of its skills.
Dialog {
    id: editor

    readonly property int innerWidth: cardWidth - 2 * padding
    readonly property int halfWidth: (innerWidth - Theme.gap) / 2
    readonly property int shortField: (halfWidth - Theme.gap) / 2

    title: "Gap analysis"
    note: "To cancel, leave the title and the first skill's objective empty and press Done."
    cardWidth: Theme.contentWidth

    Field {
        objectName: "gapanalysistitle"
        caption: "Title"
    }

    // The skill's own figures stand beside its objective, apart from the title, which is the whole analysis's.
    Row {
        spacing: Theme.gap

        SkillText {
            width: editor.halfWidth
            labelName: "skillobjective1"
            fieldName: "gapskill1"
            hint: "What the question tests"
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
