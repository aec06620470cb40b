import QtQuick

// A whole card that can be pressed: the body of a list's row, or of a tile.
Pressable {
    id: control

    property color fill: Theme.card
    property alias radius: card.radius

    background: Card {
        id: card
        color: control.fill !== Theme.card ? Theme.shaded(control.fill, control)
             : control.down ? Theme.accentFill : control.hovered ? Theme.hoverFill : Theme.card
        border.color: control.hovered ? Theme.accent : Theme.edge
    }
}
