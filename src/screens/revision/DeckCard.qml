import QtQuick
import Ui

// The card that is being revised: the question above, the answer under its cover below.
Panel {
    // A text centred between two heights of the card, and lowered a little.
    component CardText: Paragraph {
        required property real from
        required property real to

        x: Theme.gap
        y: (from + to - height) / 2 + parent.drop
        width: parent.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: text.length > 240 ? Theme.tinyText : Theme.largeText
    }

    component Side: Card {
        required property Item content
        property alias caption: caption.text

        y: content.from + parent.drop
        width: parent.width
        height: content.to - content.from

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
            objectName: "revisionqu"
            from: 18.75
            to: 202.7
            strong: true
        }

        CardText {
            id: answer
            objectName: "revisionans"
            from: 232.15
            to: 402.7
            // A long answer would show round the edge of its cover.
            color: cover.visible ? Theme.clear : Theme.ink
            Accessible.ignored: cover.visible
        }

        Button {
            id: cover
            objectName: "revealans"
            anchors.fill: answerSide
            text: "Show the answer"
            glyph: "visibility"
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
