import QtQuick
import Ui

// A part of a desk that the pointer can take hold of. What follows the press is the app's to track.
MouseArea {
    id: grip

    // Its accessible name, and its tooltip when it `hasTip`, for a grip that shows no words.
    property string text
    property bool hasTip: false
    // Only while a pointer hovers over it, as with the kit's controls: a press that no move came before, as a
    // finger makes, is no hover.
    readonly property bool hovered: hover.hovered && enabled

    signal grabbed

    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    Accessible.role: Accessible.Button
    Accessible.name: text

    onHoveredChanged: Tips.offer(grip, hasTip && hovered)
    onPressed: {
        Tips.offer(grip, false)
        grabbed()
    }

    HoverHandler {
        id: hover
    }
}
