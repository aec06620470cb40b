import QtQuick
import Ui

// One question of a running quiz, above its four answers.
Dialog {
    id: run

    titleName: "quizitem"
    note: "Each percentage is a share of the answers given."
    cardWidth: Theme.contentWidth
    padding: Theme.margin

    Item {
        width: parent.width
        height: board.y + lastAnswer.bottomEdge

        Item {
            id: board

            readonly property real questionLine: 112.5
            readonly property real upperLine: 246.5
            readonly property real lowerLine: 458.75
            readonly property int questionRoom: 124

            y: Math.round(questionRoom / 2 - questionLine)
            width: parent.width

            ScrollingText {
                x: Theme.gap
                y: board.questionLine - height / 2
                width: parent.width - 2 * x
                textName: "question"
                name: "Question"
                panel: run
                room: board.questionRoom
                bandTop: board.questionLine
                largestText: Theme.titleText
                smallestText: Theme.bodyText
                margin: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                strong: true
            }

            AnswerCard {
                panel: run
                letter: "a"
                middle: board.upperLine
            }

            AnswerCard {
                panel: run
                x: board.width - width
                letter: "b"
                middle: board.upperLine
            }

            AnswerCard {
                panel: run
                letter: "c"
                middle: board.lowerLine
            }

            AnswerCard {
                id: lastAnswer
                panel: run
                x: board.width - width
                letter: "d"
                middle: board.lowerLine
            }
        }
    }

    actions: [
        Button {
            objectName: "closebutton"
            text: "Close"
        },
        Button {
            objectName: "savesubject"
            text: "Next"
            glyph: "arrow_forward"
            primary: true
        }
    ]
}
