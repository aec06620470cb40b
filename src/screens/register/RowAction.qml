import QtQuick
import Ui

// A small button at the end of a register row: a press area shaded as an IconButton is. Its glyph is a child, or
// for the delete mark a picture laid over it.
Pressable {
    id: control

    width: Theme.controlHeight
    height: parent.height
    hasTip: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        visible: control.hovered || control.down
        color: Theme.shaded(Theme.accentFill, { down: control.down })
    }
}
