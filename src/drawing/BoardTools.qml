import QtQuick
import Ui

// The column of tools beside the paper. Its trays come and go with the controls that stand on them.
Item {
    id: tools

    // Whether the board shows a stored map.
    property bool viewing
    readonly property int half: (width - Theme.smallGap) / 2

    // A press between the controls.
    signal missed

    component Tray: Card {
        property alias caption: caption.text

        width: parent.width
        height: Theme.controlHeight + Theme.smallGap

        Label {
            id: caption
            x: Theme.gap
            height: parent.height
            strong: true
        }
    }

    component Opener: IconButton {
        id: opener

        x: parent.width - width - Theme.tinyGap
        ink: Theme.accent

        background: Rectangle {
            radius: Theme.radius
            color: Theme.shaded(Theme.accentFill, opener)
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: tools.missed()
    }

    Tray {
        id: penTray
        visible: penOpener.visible
        caption: pens.folded ? "Pen" : ""
    }

    PenFan {
        id: pens
        objectName: "penoptions"
        anchors.right: penOpener.left
        anchors.verticalCenter: penTray.verticalCenter
        scale: 0.68
    }

    Opener {
        id: penOpener
        objectName: "thickness"
        anchors.verticalCenter: penTray.verticalCenter
        text: "Choose a pen, the rubber or text"
        glyph: "design_services"
    }

    Tray {
        id: colourTray
        y: penTray.height + Theme.smallGap
        visible: colourOpener.visible
        caption: colours.folded || !colours.visible ? "Colour" : ""
    }

    ColourFan {
        id: colours
        objectName: "pallette"
        anchors.right: colourOpener.left
        anchors.verticalCenter: colourTray.verticalCenter
        scale: 0.6
    }

    Opener {
        id: colourOpener
        objectName: "pallettebutton"
        anchors.verticalCenter: colourTray.verticalCenter
        text: "Choose a colour"
        glyph: "palette"
    }

    // Side by side while both are shown; either fills the row alone.
    Item {
        id: lineRow
        y: colourTray.y + colourTray.height + Theme.smallGap

        Button {
            id: straight
            objectName: "pen1"
            width: freehand.visible ? tools.half : tools.width
            text: "Go straight"
            glyph: "horizontal_rule"
        }

        Button {
            id: freehand
            objectName: "pen2"
            x: tools.width - width
            width: straight.visible ? tools.half : tools.width
            text: "Go freehand"
            glyph: "gesture"
        }
    }

    Item {
        id: undoRow
        y: lineRow.y + Theme.controlHeight + Theme.smallGap

        Button { objectName: "cleargraphics"; width: tools.half; text: "Undo"; glyph: "undo" }
        Button { objectName: "clearall"; x: tools.width - width; width: tools.half; text: "Clear all"; glyph: "delete" }
    }

    Item {
        id: instrumentRow
        y: undoRow.y + Theme.controlHeight + Theme.margin
        width: parent.width

        ToolTile { id: firstTile; objectName: "revealruler"; column: 0; text: "Ruler"; glyph: "straighten" }
        ToolTile { objectName: "revealprotractor"; column: 1; text: "Protractor"; glyph: "looks" }
        ToolTile { objectName: "compassreveal"; column: 2; text: "Compass"; glyph: "architecture" }
        ToolTile { objectName: "paperchange"; column: 3; text: "Paper"; glyph: "grid_on" }
    }

    PhotoControls {
        y: instrumentRow.y + firstTile.height + Theme.margin
        width: parent.width
        viewing: tools.viewing
    }
}
