import QtQuick
import Ui

// A glyph of the icon font, by its name there, centred in its parent. A page has 64, so it is lighter than an Icon.
Text {
    anchors.centerIn: parent
    width: Theme.icon
    height: Theme.icon
    textFormat: Text.PlainText
    font.family: Theme.iconTypeface
    font.pixelSize: Theme.icon
    Accessible.ignored: true
}
