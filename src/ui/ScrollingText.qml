import QtQuick

// A text shown whole, as high as its lines up to `room`, scrolling past that by drag or by the arrow keys, with a
// scroll mark. The text has a frame of its own, in which it stands centred in the band `bandTop`, `bandHeight`
// (a line where the band has no height), so that its place there is what its middle says however far it grows.
// The type shrinks from `largestText` towards `smallestText` before the text scrolls. The text goes back to its
// start when it changes, and whenever `panel` is out of view, so that a panel shown again starts at the beginning.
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

    width: parent.width
    height: view.height

    Flickable {
        id: view

        readonly property real step: 3 * paragraph.font.pixelSize

        width: parent.width
        height: Math.min(contentHeight, scrolling.room)
        contentWidth: width
        contentHeight: Math.max(scrolling.bandHeight, paragraph.height)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        activeFocusOnTab: interactive
        Accessible.role: Accessible.Pane
        Accessible.name: scrolling.name

        Keys.onUpPressed: contentY = Math.max(0, contentY - step)
        Keys.onDownPressed: contentY = Math.min(contentHeight - height, contentY + step)

        Item {
            y: (view.contentHeight - scrolling.bandHeight) / 2 - scrolling.bandTop
            width: parent.width

            Paragraph {
                id: paragraph
                y: scrolling.bandTop + (scrolling.bandHeight - height) / 2
                font.pixelSize: trial.fontInfo.pixelSize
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
}
