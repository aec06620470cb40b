import QtQuick

// The busy overlay's sign of activity. It takes no input.
Rectangle {
    id: spinner

    property bool turning: false

    width: 2 * Theme.controlHeight
    height: width
    radius: width / 2
    color: Theme.card
    Accessible.role: Accessible.Indicator
    Accessible.name: "Please wait"

    Item {
        id: spiral
        objectName: "spiral"

        readonly property int dots: 8

        anchors.fill: parent

        Repeater {
            model: spiral.dots

            Rectangle {
                required property int index
                readonly property real angle: 2 * Math.PI * index / spiral.dots

                x: (spiral.width - width) / 2 + Math.cos(angle) * spiral.width / 4
                y: (spiral.height - height) / 2 + Math.sin(angle) * spiral.height / 4
                width: Theme.smallGap
                height: width
                radius: width / 2
                color: Theme.accent
                opacity: (index + 1) / spiral.dots
            }
        }

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.turning && spinner.visible && spinner.opacity > 0
        }
    }
}
