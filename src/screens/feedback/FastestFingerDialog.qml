import QtQuick
import Ui

Dialog {
    id: contest

    readonly property bool won: go.shown

    title: "Fastest finger"

    Paragraph {
        text: "The first student to buzz on their own device wins."
        color: Theme.muted
    }

    Rectangle {
        width: parent.width
        height: 176
        radius: Theme.radius
        color: contest.won ? Theme.greenFill : Theme.page

        Icon {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.padding
            size: Theme.largeIcon
            glyph: contest.won ? "emoji_events" : "hourglass_empty"
            color: result.color
        }

        Label {
            id: result
            objectName: "results2"
            x: Theme.gap
            y: icon.y + icon.height
            width: parent.width - 2 * x
            height: parent.height - Theme.gap - y
            horizontalAlignment: Text.AlignHCenter
            color: contest.won ? Theme.greenInk : Theme.muted
            font.pixelSize: contest.won ? Theme.hugeText : Theme.titleText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.bodyText
            strong: true
        }
    }

    // Cancel takes the place of Done, so that a double tap on Play again cannot close the panel.
    actions: [
        FacedButton {
            name: "fingerreset"
            faceName: "resetbutton"
            text: "Play again"
            glyph: "replay"
        },
        FacedButton {
            id: go
            name: "fingergo"
            faceName: "gobutton"
            text: "Done"
            glyph: "check"
            primary: true
        },
        FacedButton {
            name: "fingercancel"
            faceName: "cancelbutton"
            text: "Cancel"
            glyph: "close"
        }
    ]
}
