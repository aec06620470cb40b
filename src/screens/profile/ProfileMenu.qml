import QtQuick
import Ui

// The four ways on from a record, along the bottom edge.
Row {
    id: menu

    // Each has a `name`, a `glyph`, a `text` and a `description`.
    property alias choices: tiles.model

    x: Theme.margin
    y: Theme.displaySize - Theme.margin - height
    spacing: Theme.gap

    Repeater {
        id: tiles

        MenuTile {
            required property var modelData

            objectName: modelData.name
            width: (Theme.contentWidth + menu.spacing) / 4 - menu.spacing
            padding: Theme.gap
            glyph: modelData.glyph
            text: modelData.text
            description: modelData.description
        }
    }
}
