import QtQuick

// A button that is only an icon; its `text` shows as a tooltip.
Pressable {
    id: control

    property alias glyph: icon.glyph
    property alias glyphSize: icon.size
    property bool onBar: false
    property color ink: onBar ? Theme.barInk : hovered ? Theme.accent : Theme.muted

    width: Theme.controlHeight
    height: width
    hasTip: true
    focusColour: onBar ? Theme.barInk : Theme.accent

    background: Rectangle {
        radius: Theme.radius
        visible: control.hovered || control.down
        color: control.onBar ? (control.down ? Theme.barPressed : Theme.barHover)
                             : Theme.shaded(Theme.accentFill, { down: control.down })
    }

    Icon {
        id: icon
        anchors.centerIn: parent
        color: control.ink
    }
}
