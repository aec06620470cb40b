import QtQuick
import Drawing.Painted
import Ui

// The seven colours. Folded, they are one stack with the colour in use on top.
Item {
    readonly property bool folded: red.x === black.x

    component Swatch: Pressable {
        id: swatch

        property color colour

        width: 52
        height: width
        hasTip: true

        background: Artwork {
            kind: Artwork.Knob
            shape: Qt.rect(0, 0, width, height)
            fill: Theme.shaded(swatch.colour, swatch)
            ink: swatch.hovered ? Theme.ink : Theme.fieldEdge
        }
    }

    width: 428
    height: black.height
    transformOrigin: Item.Right

    Swatch { id: red; objectName: "colorRed"; text: "Red" }
    Swatch { objectName: "colorYellow"; text: "Yellow" }
    Swatch { objectName: "colorGreen"; text: "Green" }
    Swatch { objectName: "colorMagenta"; text: "Magenta" }
    Swatch { objectName: "colorBlue"; text: "Blue" }
    Swatch { objectName: "colorCyan"; text: "Cyan" }
    Swatch { id: black; objectName: "colorBlack"; text: "Black" }
}
