import QtQuick

// A part of a desk that the pointer can take hold of. What follows the press is the app's to track.
MouseArea {
    signal grabbed

    hoverEnabled: true
    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    Accessible.role: Accessible.Button

    onPressed: grabbed()
}
