import QtQuick
import Ui

ScreenLayout {
    title: "Class forum"
    subtitle: subject

    BackButton { objectName: "dateback" }

    Panel {
        objectName: "forumcard"

        CardList {
            stem: "importantdate"

            delegate: ListCard {
                glyph: "forum"
                openName: "openforum"
                openText: "Read the answers to " + topic.text

                Label {
                    id: topic
                    objectName: "importantsubject"
                    width: parent.width
                    strong: true
                }

                Caption {
                    objectName: "importantcreator"
                    width: parent.width
                }

                actions: IconButton {
                    objectName: "deletedate"
                    text: "Delete this topic"
                    glyph: "delete"
                }
            }
        }

        EmptyNotice {
            glyph: "forum"
            text: "No topics yet"
            advice: "Start one, and your students can answer on their own devices."
        }

        ActionBar {
            Button {
                objectName: "addtolist"
                text: "Start a topic"
                glyph: "add"
                primary: true
            }
        }
    }

    NextBar {}

    dialogs: [
        Dialog {
            objectName: "forumview"
            title: "Start a topic"
            note: "To cancel, leave the title or the question empty."

            Field {
                objectName: "importantsubject"
                caption: "Title"
            }

            TextBox {
                objectName: "importantquestion"
                caption: "Question for your students"
                lines: 6
            }

            actions: Button {
                objectName: "submitdate"
                text: "Done"
                glyph: "check"
                primary: true
            }
        },
        ConfirmDialog {
            objectName: "forumdeletemessage"
            title: "Delete this topic?"
            question: "This topic will be deleted, with all its answers:"

            Paragraph {
                objectName: "titletext"
                maximumLineCount: 4
                strong: true
            }
        }
    ]
}
