import QtQuick
import Drawing.Painted
import Ui

// A knob for dragging an instrument. Its x and y are those of its centre.
Pressable {
    id: handle

    property alias glyph: knob.text

    width: 34
    height: width
    rotation: -parent.rotation
    hasTip: true
    takesFocus: false
    transform: Translate { x: -handle.width / 2; y: -handle.height / 2 }

    Artwork {
        id: knob
        anchors.fill: parent
        visible: handle.x < Theme.parked && handle.parent.x < Theme.parked
        kind: Artwork.Knob
        shape: Qt.rect(0, 0, width, height)
        ink: Theme.accentInk
        fill: Theme.shaded(Theme.accent, handle)
        font.family: Theme.iconTypeface
        font.pixelSize: Theme.smallIcon
    }
}
