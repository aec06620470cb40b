import QtQuick
import Ui

ScreenLayout {
    title: "Results"
    subtitle: group
    subtitleDetail: " · Going back to Live feedback clears these answers"

    BackButton { objectName: "studentback" }

    AnswerList {
        id: answers
        emptyText: "No answers to show"
        emptyAdvice: "Students log in and answer on their own devices."
    }

    PageLabel { list: answers }

    NextBar {
        objectName: "studentforward"
        buttonName: "studentforwardbutton"
    }

    dialogs: [
        Dialog {
            objectName: "feedbackviewer"
            titleName: "targetdate"

            TextBox {
                objectName: "targetcomment"
                caption: "Answer"
                hint: "No answer"
                readOnly: true
                lines: 9
                font.pixelSize: Theme.largeText
            }

            actions: Button {
                objectName: "savesubject"
                text: "Close"
                glyph: "check"
                primary: true
            }
        },
        GraphDialog { objectName: "feedbackgraph" }
    ]
}
