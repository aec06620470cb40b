import QtQuick
import Ui

// The card that is being revised: the question above, the answer under its cover below.
Panel {
    id: deck

    // A text whose middle lies between two heights of the card, lowered a little. It grows about that line
    // within its side, clear of the side's caption, and scrolls past that.
    component CardText: ScrollingText {
        required property real from
        required property real to
        required property Item side
        readonly property real line: (from + to) / 2 + parent.drop

        x: Theme.gap
        y: line - height / 2
        width: parent.width - 2 * x
        panel: deck
        room: side.height - 2 * side.textTop
        bandTop: line
        largestText: Theme.largeText
        smallestText: Theme.tinyText
        margin: Theme.gap
        horizontalAlignment: Text.AlignHCenter
    }

    component Side: Card {
        required property Item content
        property alias caption: caption.text

        y: content.from + parent.drop
        width: parent.width
        height: content.to - content.from

        // Where the text may reach, from the top of the side and as far from its bottom.
        readonly property real textTop: caption.y + caption.height + Theme.smallGap

        Caption {
            id: caption
            x: Theme.mediumGap
            y: Theme.smallGap
            font.pixelSize: Theme.tinyText
        }
    }

    SubjectLine {}

    Item {
        readonly property int drop: 10

        x: Theme.margin
        y: Theme.contentTop + Theme.smallGap - questionSide.y * scale
        width: Theme.contentWidth / scale
        scale: 1.5
        transformOrigin: Item.TopLeft

        Side { id: questionSide; content: question; caption: "Question" }
        Side { id: answerSide; content: answer; caption: "Answer" }

        CardText {
            id: question
            textName: "revisionqu"
            name: "Question"
            side: questionSide
            from: 18.75
            to: 202.7
            strong: true
        }

        CardText {
            id: answer
            textName: "revisionans"
            name: "Answer"
            side: answerSide
            from: 232.15
            to: 402.7
            covered: cover.visible
        }

        Button {
            id: cover
            objectName: "revealans"
            anchors.fill: answerSide
            text: "Show the answer"
            glyph: "visibility"
            // A drag over the card, to scroll the question or in passing, shows nothing.
            clickedByDrag: false
        }
    }

    ActionBar {
        Button {
            objectName: "reportcard"
            text: "Report this card"
            glyph: "flag"

            // Once the card is reported, the button is paled.
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.page
                opacity: 0.6
                visible: !parent.enabled
            }
        }

        Row {
            objectName: "targettick"
            height: Theme.controlHeight
            spacing: Theme.tinyGap
            visible: false

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: "check"
                color: Theme.greenInk
            }

            Label {
                height: parent.height
                text: "Reported"
                color: Theme.greenInk
            }
        }
    }

    Row {
        objectName: "forward3"
        x: Theme.displaySize - Theme.margin - width
        y: Theme.actionsY

        Button {
            objectName: "forwardbutton3"
            text: "Next card"
            glyph: "arrow_forward"
            primary: true
        }
    }
}
