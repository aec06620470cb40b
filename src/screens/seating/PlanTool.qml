import QtQuick
import Ui

// A button that chooses what a tap on a desk does, in front of the marker that lights up for it.
Item {
    id: tool

    property alias buttonName: button.objectName
    property alias markerName: marker.objectName
    property alias markerPicture: marker.picture
    property alias markerVisible: marker.visible
    property alias description: button.text
    property alias glyph: icon.glyph
    property alias caption: label.text
    readonly property bool lit: marker.visible && marker.picture === 2
    readonly property color ink: lit ? Theme.accentInk : Theme.accent

    height: Theme.controlHeight

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.shaded(tool.lit ? Theme.accent : Theme.accentFill, button)
    }

    Rectangle {
        id: marker

        property int picture: 1

        x: Theme.mediumGap
        y: tool.height - Theme.smallGap
        width: tool.width - 2 * x
        height: Theme.thickLine
        color: tool.lit ? tool.ink : Theme.clear
    }

    Pressable {
        id: button
        anchors.fill: parent
        hasTip: true
        Accessible.checkable: true
        Accessible.checked: tool.lit
    }

    Icon {
        id: icon
        x: (tool.width - width - label.width) / 2
        y: (tool.height - height) / 2
        width: glyph ? size : 0
        color: tool.ink
    }

    Label {
        id: label
        x: icon.x + icon.width
        height: tool.height
        color: tool.ink
        strong: true
        Accessible.ignored: true
    }
}
