import QtQuick

// The box of a field, with its caption above. Once text covers the hint in the box, the hint moves up here.
Rectangle {
    id: frame

    property alias caption: caption.text
    property string hint
    property bool focused
    property bool hovered
    property bool empty
    property bool multiline: false
    // For text that is only read.
    property bool quiet: false

    radius: Theme.smallRadius
    color: Theme.card
    border.color: focused ? Theme.accent : quiet ? Theme.edge : hovered ? Theme.ink : Theme.fieldEdge
    border.width: focused ? Theme.thickLine : Theme.line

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
}
