import QtQuick

// 32 answers in two columns: those of a feedback collection, or of a forum topic under its question.
Panel {
    id: panel

    property bool forum: false
    property alias emptyText: empty.text
    property alias emptyAdvice: empty.advice

    objectName: "resultsregister"

    Paragraph {
        id: question
        objectName: "question"
        x: Theme.margin
        y: Theme.barHeight + Theme.tinyGap
        width: Theme.contentWidth
        height: Theme.badgeSize + Theme.tinyGap
        visible: panel.forum
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 2
        lineHeight: 1
        strong: true
    }

    Item {
        id: list

        readonly property int rowsInColumn: 16
        readonly property int pitch: height / rowsInColumn

        x: Theme.margin
        y: (panel.forum ? question.y + question.height : Theme.contentTop) + Theme.captionHeight
        width: Theme.contentWidth
        height: Theme.contentBottom - y

        Repeater {
            model: 2 * list.rowsInColumn

            AnswerRow {
                required property int index

                objectName: "student" + (index + 1)
                x: index < list.rowsInColumn ? 0 : list.width - width
                y: (index % list.rowsInColumn) * list.pitch
                width: (list.width - Theme.gap) / 2
                height: list.pitch - Theme.tinyGap
                headsColumn: index % list.rowsInColumn === 0
            }
        }

        EmptyNotice {
            id: empty
            glyph: "chat_bubble_outline"
        }
    }

    ActionBar {
        FacedButton {
            name: "graphresponsesa"
            faceName: "graphresponsesb"
            text: "Show the graph"
            glyph: "bar_chart"
            primary: true
            shown: false
        }

        Button {
            objectName: "addtolist"
            visible: panel.forum
            text: "Add your answer"
            glyph: "add_comment"
            primary: true
        }

        Button {
            objectName: "refreshed"
            visible: panel.forum
            text: "Refresh"
            glyph: "sync"
        }
    }
}
