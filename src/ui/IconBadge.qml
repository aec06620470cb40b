import QtQuick

// An icon on a tinted tile, at the head of a card.
Rectangle {
    property alias glyph: icon.glyph
    property alias ink: icon.color

    width: Theme.badgeSize
    height: width
    radius: Theme.radius
    color: Theme.accentFill

    Icon {
        id: icon
        anchors.centerIn: parent
        color: Theme.accent
    }
}
