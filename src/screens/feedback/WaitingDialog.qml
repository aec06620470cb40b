import QtQuick
import Ui

// The running count of a collection, large enough to read from the back of the room.
Dialog {
    id: waiting

    property bool written: false

    component Count: Rectangle {
        property alias name: figure.objectName
        property alias caption: caption.text

        width: (parent.width - Theme.gap) / 2
        height: 128
        radius: Theme.radius
        color: Theme.accentFill

        Label {
            id: figure
            x: Theme.smallGap
            width: parent.width - 2 * x
            height: caption.y + Theme.mediumGap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            font.pixelSize: Theme.hugeText
            font.weight: Font.Bold
        }

        Label {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - Theme.margin - height
        }
    }

    title: written ? "Collecting written answers" : "Collecting A, B, C or D"

    Paragraph {
        text: "Your students answer on their own devices."
        color: Theme.muted
    }

    Row {
        width: parent.width
        spacing: Theme.gap

        Count {
            name: "numberanswered"
            caption: "answered"
        }

        Count {
            name: "numbertotal"
            caption: "logged in"
        }
    }

    actions: Button {
        objectName: "nobutton"
        text: "Stop and see the answers"
        glyph: "stop"
        primary: true
    }
}
