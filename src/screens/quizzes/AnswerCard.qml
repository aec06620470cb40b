import QtQuick
import Ui

// One answer of a running quiz, with its text on the line `middle`, and its letter and share below. A long answer
// grows about the line to the card's room for it and scrolls within that.
Item {
    id: answer

    required property string letter
    required property real middle
    // The panel that the answer stands on.
    required property Item panel
    readonly property int textRoom: 112
    readonly property int cardHeight: 196
    readonly property int shareWidth: 88
    readonly property real bottomEdge: card.y + card.height

    width: (parent.width - Theme.gap) / 2

    Card {
        id: card
        y: Math.round(answer.middle - answer.textRoom / 2 - Theme.smallGap)
        width: parent.width
        height: answer.cardHeight
        color: Theme.page

        Rectangle {
            id: badge
            x: Theme.gap
            y: card.height - Theme.gap - height
            width: Theme.controlHeight
            height: width
            radius: width / 2
            color: Theme.bar

            Label {
                anchors.centerIn: parent
                text: answer.letter.toUpperCase()
                color: Theme.barInk
                font.pixelSize: Theme.headingText
                strong: true
            }
        }

        Rectangle {
            x: badge.x + badge.width + Theme.gap
            anchors.verticalCenter: badge.verticalCenter
            width: share.x - Theme.smallGap - x
            height: Theme.mediumGap
            radius: Theme.tinyGap
            color: Theme.edge

            Rectangle {
                width: parent.width * (parseFloat(share.text) || 0) / 100
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }

        Label {
            id: share
            objectName: answer.letter + "percentage"
            x: card.width - Theme.gap - width
            anchors.verticalCenter: badge.verticalCenter
            width: answer.shareWidth
            horizontalAlignment: Text.AlignRight
            color: Theme.accent
            font.pixelSize: Theme.titleText
            strong: true
        }
    }

    ScrollingText {
        x: Theme.gap
        y: answer.middle - height / 2
        width: parent.width - 2 * Theme.gap
        textName: "answer" + answer.letter
        name: "Answer " + answer.letter.toUpperCase()
        panel: answer.panel
        room: answer.textRoom
        bandTop: answer.middle
        largestText: Theme.titleText
        smallestText: Theme.bodyText
        margin: Theme.gap
        horizontalAlignment: Text.AlignHCenter
    }
}
