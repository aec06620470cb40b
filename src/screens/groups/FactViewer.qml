import QtQuick
import Ui

// One fact, centred in a band of the card however long it is.
Dialog {
    id: viewer

    readonly property real bandTop: 100
    readonly property real bandHeight: 339.5

    title: "Did you know?"

    Item {
        width: parent.width
        height: viewer.bandHeight

        Item {
            y: -viewer.bandTop
            width: parent.width

            Paragraph {
                objectName: "factcomment"
                y: viewer.bandTop + (viewer.bandHeight - height) / 2
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: text.length > 300 ? Theme.smallText : Theme.headingText
                maximumLineCount: 17
            }
        }
    }

    actions: Button {
        objectName: "factdone"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
