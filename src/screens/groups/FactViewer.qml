import QtQuick
import Ui

// One fact, whole, centred in a band of the card however long it is. A fact too long for the band grows the card
// about its middle, and one too long for the display scrolls.
Dialog {
    id: viewer

    readonly property real bandTop: 100
    readonly property real bandHeight: 339.5

    title: "Did you know?"

    Item {
        width: parent.width
        height: band.height

        Flickable {
            id: band

            readonly property real step: 3 * fact.font.pixelSize

            width: parent.width
            height: Math.min(contentHeight, viewer.bodyRoom)
            contentWidth: width
            contentHeight: Math.max(viewer.bandHeight, fact.height)
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            activeFocusOnTab: interactive
            Accessible.role: Accessible.Pane
            Accessible.name: viewer.title

            Keys.onUpPressed: contentY = Math.max(0, contentY - step)
            Keys.onDownPressed: contentY = Math.min(contentHeight - height, contentY + step)

            // The band's own frame, so that the fact stands where its middle says, however far it grows.
            Item {
                y: (band.contentHeight - viewer.bandHeight) / 2 - viewer.bandTop
                width: parent.width

                Paragraph {
                    id: fact
                    objectName: "factcomment"
                    y: viewer.bandTop + (viewer.bandHeight - height) / 2
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: text.length > 300 ? Theme.smallText : Theme.headingText
                    onTextChanged: band.contentY = 0
                }
            }
        }

        // In the card's margin, clear of the text.
        ScrollMark {
            view: band
            x: band.x + band.width + (viewer.padding - width) / 2
        }
    }

    actions: Button {
        objectName: "factdone"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
