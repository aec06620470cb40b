import QtQuick
import Ui

Dialog {
    id: contest

    readonly property bool won: go.shown
    // A reply that ends the wait without a name is shown as it came, empty; say so rather than crown nobody.
    readonly property bool nameless: won && result.text === ""

    title: "Fastest finger"

    Paragraph {
        text: "The first student to buzz on their own device wins."
        color: Theme.muted
    }

    Rectangle {
        width: parent.width
        height: 176
        radius: Theme.radius
        color: contest.won && !contest.nameless ? Theme.greenFill : Theme.page

        Icon {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.padding
            size: Theme.largeIcon
            glyph: contest.nameless ? "help_outline" : contest.won ? "emoji_events" : "hourglass_empty"
            color: contest.won && !contest.nameless ? Theme.greenInk : Theme.muted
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

        Label {
            anchors.fill: result
            visible: contest.nameless
            horizontalAlignment: Text.AlignHCenter
            text: "No name came back"
            color: Theme.muted
            font.pixelSize: Theme.titleText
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
