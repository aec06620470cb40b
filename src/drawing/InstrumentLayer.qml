import QtQuick
import Drawing.Painted
import Ui

// The protractor, the ruler and the compass. Only their handles take presses, so one can draw along them.
Item {
    // From the compass's pivot to its pencil.
    readonly property rect arm: Qt.rect(pivot.x, pivot.y, pencil.x - pivot.x, pencil.y - pivot.y)

    component TurnHandle: Handle {
        required property real bearing
        required property real distance

        x: distance * Math.cos(bearing * Math.PI / 180)
        y: distance * Math.sin(bearing * Math.PI / 180)
        text: "Turn"
        glyph: "sync"
    }

    Item {
        objectName: "protractor"
        transformOrigin: Item.TopLeft

        TurnedArtwork {
            kind: Artwork.Protractor
            shape: Qt.rect(-180, -180, 360, 238)
        }

        Handle { objectName: "protractormove"; y: 37; text: "Move"; glyph: "open_with" }
        TurnHandle { objectName: "protractorrotate"; bearing: 10; distance: 158 }
        TurnHandle { objectName: "protractorrotate2"; bearing: 170; distance: 158 }
    }

    Item {
        objectName: "ruler"
        width: 420
        height: 100
        transformOrigin: Item.TopLeft

        TurnedArtwork { kind: Artwork.Ruler }
        Handle { objectName: "rulermove"; x: 210; y: 78.8; text: "Move"; glyph: "open_with" }
        TurnHandle { objectName: "rulerrotate"; bearing: 10; distance: 380 }
    }

    Item {
        objectName: "compassline"
        width: 161.3
        height: 0.5
        visible: false

        TurnedArtwork {
            kind: Artwork.Arm
            ink: Theme.compassArm
        }
    }

    Handle { id: pivot; objectName: "compassmove"; text: "Move the compass"; glyph: "open_with" }
    Handle { objectName: "compassdraw"; text: "Turn to draw an arc"; glyph: "sync" }
    Handle { id: pencil; objectName: "moved"; text: "Open or close the compass"; glyph: "edit" }
}
