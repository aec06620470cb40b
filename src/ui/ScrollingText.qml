import QtQuick

// A text shown whole, as high as its lines up to `room`, and past that in as many whole lines as the room holds,
// scrolling by drag or by the keys (the arrows, Page Up and Page Down, Home and End), with a scroll mark. The text
// has a frame of its own, in which it stands centred in the band `bandTop`, `bandHeight` (a line where the band has
// no height), so that its place there is what its middle says however far it grows. The type shrinks from
// `largestText` towards `smallestText` before the text scrolls. The text goes back to its start when it changes,
// and whenever `panel` is out of view, so that a panel shown again starts at the beginning. With the keyboard it
// wears the focus ring, round the text and its scroll mark. A `covered` text is neither drawn nor read out, and
// takes neither the pointer nor the keyboard.
Item {
    id: scrolling

    property alias text: paragraph.text
    // The instance name of the text, where the app writes it.
    property alias textName: paragraph.objectName
    property alias strong: paragraph.strong
    property alias horizontalAlignment: paragraph.horizontalAlignment
    property string name
    property Item panel
    required property real room
    property real bandTop: 0
    property real bandHeight: 0
    property int largestText: Theme.bodyText
    property int smallestText: largestText
    // The room right of the text, where the scroll mark stands centred; without it, the mark stands on the text's
    // right edge.
    property real margin: 0
    property bool covered: false

    width: parent.width
    height: view.height
    enabled: !covered
    opacity: covered ? 0 : 1

    Flickable {
        id: view

        // The lines stand this far apart, and a text that scrolls shows as many whole lines as its room holds.
        readonly property real pitch: paragraph.lineCount > 0 ? paragraph.height / paragraph.lineCount
                                                              : paragraph.font.pixelSize
        readonly property real step: 3 * pitch

        width: parent.width
        height: contentHeight <= scrolling.room ? contentHeight
                                                : Math.max(pitch, Math.floor(scrolling.room / pitch) * pitch)
        contentWidth: width
        contentHeight: Math.max(scrolling.bandHeight, paragraph.height)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        activeFocusOnTab: interactive
        Accessible.role: Accessible.Pane
        Accessible.name: scrolling.name
        Accessible.ignored: scrolling.covered

        function scrollTo(place) {
            contentY = Math.max(0, Math.min(contentHeight - height, place))
        }

        Keys.onPressed: event => {
            const places = {
                [Qt.Key_Up]: contentY - step,
                [Qt.Key_Down]: contentY + step,
                [Qt.Key_PageUp]: contentY - height,
                [Qt.Key_PageDown]: contentY + height,
                [Qt.Key_Home]: 0,
                [Qt.Key_End]: contentHeight
            }
            if (event.key in places) {
                event.accepted = true
                scrollTo(places[event.key])
            }
        }
        onActiveFocusChanged: KeyboardFocus.mark(ringed, activeFocus)

        Item {
            y: (view.contentHeight - scrolling.bandHeight) / 2 - scrolling.bandTop
            width: parent.width

            Paragraph {
                id: paragraph
                y: scrolling.bandTop + (scrolling.bandHeight - height) / 2
                font.pixelSize: trial.fontInfo.pixelSize
                Accessible.ignored: scrolling.covered
                onTextChanged: view.contentY = 0
            }
        }
    }

    Connections {
        target: scrolling.panel
        function onXChanged() {
            if (Math.abs(scrolling.panel.x) >= Theme.displaySize)
                view.contentY = 0
        }
    }

    // Only a text of fixed height can find the size that fits.
    Paragraph {
        id: trial
        height: scrolling.room
        visible: false
        text: paragraph.text
        strong: paragraph.strong
        font.pixelSize: scrolling.largestText
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: scrolling.smallestText
    }

    ScrollMark {
        id: mark
        view: view
        x: scrolling.margin > 0 ? view.width + (scrolling.margin - width) / 2 : view.width - width - Theme.thickLine
    }

    // What the focus ring goes round: the text, and the scroll mark in the margin beside it, as much either side.
    Item {
        id: ringed

        readonly property real reach: scrolling.margin > 0 ? (scrolling.margin + mark.width) / 2 + Theme.line : 0
        property color focusColour: Theme.accent

        x: -reach
        width: view.width + 2 * reach
        height: view.height
    }
}
