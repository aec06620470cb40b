import QtQuick

// A captioned button: tinted, or filled when it is the main action or one that destroys something.
Pressable {
    id: control

    property alias glyph: icon.glyph
    property bool primary: false
    property bool destructive: false
    readonly property color fill: destructive ? Theme.redInk : primary ? Theme.accent : Theme.accentFill
    readonly property color ink: primary || destructive ? Theme.accentInk : Theme.accent

    implicitWidth: (glyph ? icon.width + Theme.smallGap : 0) + label.implicitWidth + 2 * padding
    implicitHeight: Theme.controlHeight
    padding: Theme.gap

    background: Rectangle {
        radius: Theme.radius
        color: Theme.shaded(control.fill, control)
    }

    Icon {
        id: icon
        x: (control.width - control.implicitWidth) / 2 + control.padding
        anchors.verticalCenter: parent.verticalCenter
        color: control.ink
    }

    Label {
        id: label
        x: icon.x + (control.glyph ? icon.width + Theme.smallGap : 0)
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        color: control.ink
        strong: true
        Accessible.ignored: true
    }
}
