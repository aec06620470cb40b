import QtQuick
import Ui

// The teacher's own cards, five to a page.
Panel {
    SubjectLine { shows: "· Your cards" }

    CardList {
        stem: "revisioncard"
        rows: 5

        delegate: ListCard {
            id: card
            glyph: "style"

            Item {
                objectName: "revisioncardbackground"

                property int picture: 1

                parent: card
                anchors.fill: parent
            }

            Paragraph {
                objectName: "revisioncardquestion"
                maximumLineCount: 2
                strong: true
            }

            Paragraph {
                objectName: "revisioncardanswer"
                maximumLineCount: 2
                color: Theme.muted
            }

            actions: [
                IconButton { objectName: "editrevisioncard"; text: "Edit this card"; glyph: "edit" },
                IconButton { objectName: "deleterevisioncard"; text: "Delete this card"; glyph: "delete" }
            ]
        }
    }

    EmptyNotice {
        glyph: "style"
        text: "No revision cards yet"
        advice: "Add a card with a question and its answer."
    }

    ActionBar {
        objectName: "addtolist"

        Button {
            objectName: "addsubject"
            text: "Add a card"
            glyph: "add"
            primary: true
        }
    }

    PageLabel { objectName: "revisionpage" }
}
