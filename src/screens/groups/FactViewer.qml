import QtQuick
import Ui

// One fact, whole, centred in a band of the card however long it is. A fact too long for the band grows the card
// about its middle, and one too long for the display scrolls.
Dialog {
    id: viewer

    readonly property real bandTop: 100
    readonly property real bandHeight: 339.5

    title: "Did you know?"

    ScrollingText {
        textName: "factcomment"
        name: viewer.title
        panel: viewer
        room: viewer.bodyRoom
        bandTop: viewer.bandTop
        bandHeight: viewer.bandHeight
        horizontalAlignment: Text.AlignHCenter
        largestText: text.length > 300 ? Theme.smallText : Theme.headingText
        margin: viewer.padding
    }

    actions: Button {
        objectName: "factdone"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
