import QtQuick
import Ui

ScreenLayout {
    id: screen

    component Question: TextBox {
        objectName: "importantquestion"
        caption: "Question"
        readOnly: true
    }

    BackButton { objectName: "studentback" }

    Panel {
        objectName: "hideheader"
        height: Theme.barHeight

        BarTitle { text: "Forum answers" }
        BarSubtitle {
            objectName: "subtitle"
            text: screen.subject
        }
    }

    AnswerList {
        id: answers
        forum: true
        emptyText: "No answers yet"
        emptyAdvice: "Press Refresh to look for new ones."
    }

    PageLabel { list: answers }

    NextBar {
        objectName: "studentforward"
        buttonName: "studentforwardbutton"
    }

    dialogs: [
        Dialog {
            objectName: "forumviewer"
            titleName: "ownercomment"

            Question {}

            TextBox {
                objectName: "importantanswer"
                caption: "Answer"
                readOnly: true
                lines: 8
            }

            actions: Button {
                objectName: "submitdate"
                text: "Close"
                primary: true
            }
        },
        Dialog {
            objectName: "forumadd"
            title: "Add your answer"
            note: "To cancel, leave the answer empty."

            Question {}

            TextBox {
                objectName: "importantanswer"
                caption: "Your answer"
                lines: 6
            }

            actions: Button {
                objectName: "submitdate"
                text: "Done"
                glyph: "check"
                primary: true
            }
        }
    ]
}
