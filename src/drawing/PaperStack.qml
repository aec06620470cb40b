import QtQuick
import Drawing.Painted
import Ui

// The plain paper, and the six printed sheets that slide across it.
Rectangle {
    id: paper

    component Sheet: Item {
        id: sheet

        // The x at which the sheet covers the paper.
        property real restingX
        property alias kind: art.kind
        property alias ink: art.ink

        x: Theme.parked
        height: parent.height

        Artwork {
            id: art
            x: -sheet.restingX
            width: sheet.parent.width
            height: sheet.height
            visible: Math.abs(sheet.x + x) < width
            shape: Qt.rect(0, 0, width, height)
            ink: Theme.paperLine
            fill: Theme.bluePaper
        }
    }

    color: Theme.card
    border.color: Theme.edge
    clip: true

    Sheet { objectName: "piepaper"; kind: Artwork.Pie }
    Sheet { objectName: "squarepaper"; kind: Artwork.Squares }
    Sheet { objectName: "gridpaper"; kind: Artwork.Graph }
    Sheet { objectName: "isometricpaper"; kind: Artwork.Isometric }
    Sheet { objectName: "squaredot"; kind: Artwork.Dots; ink: Theme.paperDot }
    Sheet { objectName: "bluepaper"; kind: Artwork.Plain }
}
