import QtQuick
import Ui

// A glyph of the icon font, by its name there, at a desk's size: 16 pixels square. There are a hundred on a plan, so
// it is lighter than an Icon, and its measures are plain numbers.
Text {
    width: 16
    height: 16
    textFormat: Text.PlainText
    color: Theme.muted
    font.family: Theme.iconTypeface
    font.pixelSize: 16
    Accessible.ignored: true
}
