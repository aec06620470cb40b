import QtQuick
import Ui

// Stands so that the knob's centre is 35 to the right of its x, where a drag holds the pointer.
Item {
    id: slider

    property real captionX
    readonly property int track: 400
    readonly property int largest: 50

    x: 35 - knob.width / 2
    width: track + knob.width

    Rectangle {
        x: knob.width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: slider.track
        height: Theme.tinyGap
        radius: height / 2
        color: Theme.fieldEdge
    }

    Pressable {
        id: knob
        objectName: "scroller"
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: width
        text: "Thickness and text size"
        takesFocus: false

        background: Rectangle {
            radius: width / 2
            color: Theme.shaded(Theme.accent, knob)
        }

        Label {
            anchors.centerIn: parent
            text: Math.max(0, Math.trunc(knob.x * slider.largest / slider.track))
            color: Theme.accentInk
            font.pixelSize: Theme.tinyText
            strong: true
        }
    }

    Caption {
        x: slider.captionX - slider.x
        height: parent.height
        text: "← " + knob.text
    }
}
