import QtQuick
import Ui

// A part of a desk that the pointer can take hold of. What follows the press is the app's to track.
MouseArea {
    id: grip

    // Its accessible name, and its tooltip when it `hasTip`, for a grip that shows no words.
    property string text
    property bool hasTip: false

    signal grabbed

    hoverEnabled: true
    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    Accessible.role: Accessible.Button
    Accessible.name: text

    onContainsMouseChanged: Tips.offer(grip, hasTip && containsMouse)
    onPressed: {
        Tips.offer(grip, false)
        grabbed()
    }
}
