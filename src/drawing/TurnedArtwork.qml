import QtQuick
import Drawing.Painted
import Ui

// The picture of a parent that turns. It stays upright itself and paints the turn, as a turned bitmap would blur.
Artwork {
    x: shape.x + (shape.width - width) / 2
    y: shape.y + (shape.height - height) / 2
    width: 2 * Math.ceil(Math.hypot(shape.width, shape.height) / 2 + Theme.line)
    height: width
    visible: parent.x < Theme.parked
    rotation: -parent.rotation
    angle: parent.rotation
    shape: Qt.rect(0, 0, parent.width, parent.height)
    ink: Theme.ink
    fill: Theme.instrumentFill
    font.family: Theme.typeface
    font.pixelSize: Theme.tinyText
}
