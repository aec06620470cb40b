import QtQuick
import Ui

// A glyph of the icon font, by its name there, at a desk's size. There are a hundred on a plan, so it is lighter
// than an Icon.
Text {
    width: Theme.deskIcon
    height: Theme.deskIcon
    textFormat: Text.PlainText
    color: Theme.muted
    font.family: Theme.iconTypeface
    font.pixelSize: Theme.deskIcon
    Accessible.ignored: true
}
