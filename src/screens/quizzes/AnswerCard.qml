import QtQuick
import Ui

// One answer of a running quiz, with its text on the line `middle`, and its letter and share below.
Item {
    id: answer

    required property string letter
    required property real middle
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

    FittedText {
        objectName: "answer" + answer.letter
        x: Theme.gap
        width: parent.width - 2 * Theme.gap
        middle: answer.middle
        room: answer.textRoom
        largestText: Theme.titleText
        horizontalAlignment: Text.AlignHCenter
    }
}
