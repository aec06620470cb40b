import QtQuick

// The sliding panel of quizzes, questions or skills tests: the class, eight rows, and the button that adds one.
Panel {
    id: list

    // What a row holds, as in "Delete this quiz".
    required property string noun
    required property string glyph
    // The button that every row has.
    required property string openText
    required property string openGlyph
    property alias addName: add.objectName
    property alias emptyText: notice.text
    property alias emptyAdvice: notice.advice

    BarSubtitle { objectName: "subjecttitle" }

    CardList {
        stem: "importantwebsite"

        delegate: ListCard {
            glyph: list.glyph

            Paragraph {
                id: title
                objectName: "importantsubject"
                maximumLineCount: 2
                lineHeight: 1
                strong: true

                Untitled { noun: list.noun }
            }

            actions: [
                IconButton {
                    objectName: "editsubject"
                    visible: false
                    text: "Edit this " + list.noun
                    glyph: "edit"
                },
                IconButton {
                    objectName: "deletedate"
                    text: "Delete this " + list.noun
                    glyph: "delete"
                },
                Button {
                    objectName: "gotolink"
                    text: list.openText
                    glyph: list.openGlyph
                    Accessible.description: title.text
                }
            ]
        }

        EmptyNotice {
            id: notice
            glyph: list.glyph
        }
    }

    ActionBar {
        Button {
            id: add
            objectName: "addtolist"
            text: "New " + list.noun
            glyph: "add"
            primary: true
        }
    }
}
