import QtQuick
import Ui

// The pens. Folded, the chosen one stands alone and the others lie under the button that opens the fan.
Item {
    id: fan

    readonly property int foldedX: 211
    readonly property bool folded: rubber.x > 0 && textOption.x > 0

    component Option: IconButton {
        id: option

        width: 48
        height: 60
        enabled: x < parent.foldedX
        glyphSize: Theme.compactHeight
        ink: Theme.ink

        background: Rectangle {
            radius: Theme.radius
            color: Theme.shaded(Theme.card, option)
        }
    }

    width: foldedX
    height: 60
    transformOrigin: Item.Right

    Option { id: textOption; objectName: "textbutton"; text: "Text"; glyph: "title" }
    Option { id: rubber; objectName: "buttonrub"; text: "Rubber"; glyph: "cleaning_services" }
    Option { objectName: "line0"; text: "Thin pen"; glyph: "edit" }
    Option { objectName: "line3"; text: "Thick pen"; glyph: "brush" }
    Option { objectName: "line6"; text: "Highlighter"; glyph: "border_color" }
}
