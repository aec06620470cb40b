import QtQuick

// The box of a field, with its caption above. Once text covers the hint in the box, the hint moves up here.
// What is put in the box stands within its padding, which clips it, with room at the right for a cursor that
// follows the last character; a press on the padding gives `input` the keyboard.
Rectangle {
    id: frame

    property alias caption: caption.text
    property string hint
    property bool focused
    property bool hovered
    property bool empty
    // The text stands in the box's top padding, rather than centred between its top and bottom.
    property bool multiline: false
    // For text that is only read.
    property bool quiet: false
    property Item input
    // The room for text between the padding at the left and at the right.
    readonly property real textWidth: width - 2 * Theme.mediumGap
    default property alias content: room.data

    radius: Theme.smallRadius
    color: Theme.card
    border.color: focused ? Theme.accent : quiet ? Theme.edge : hovered ? Theme.ink : Theme.fieldEdge
    border.width: focused ? Theme.thickLine : Theme.line

    MouseArea {
        anchors.fill: parent
        cursorShape: frame.quiet ? Qt.ArrowCursor : Qt.IBeamCursor
        onPressed: if (!frame.quiet && frame.input) frame.input.forceActiveFocus(Qt.MouseFocusReason)
    }

    Caption {
        id: caption
        y: -Theme.captionHeight
        width: Math.min(implicitWidth, frame.width)
    }

    Caption {
        readonly property bool fitsAbove: caption.text && caption.width + Theme.gap + implicitWidth < frame.width

        x: frame.empty ? Theme.mediumGap : frame.width - width
        y: !frame.empty ? caption.y : frame.multiline ? Theme.mediumGap : (frame.height - height) / 2
        width: Math.min(implicitWidth, frame.width - Theme.gap)
        visible: frame.empty || (frame.focused && fitsAbove)
        text: frame.hint
    }

    Item {
        id: room
        x: Theme.mediumGap
        y: frame.multiline ? Theme.mediumGap : 0
        width: frame.textWidth + Theme.line
        height: frame.multiline ? frame.height - 2 * Theme.mediumGap : frame.height
        clip: true
    }
}
