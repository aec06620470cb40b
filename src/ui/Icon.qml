import QtQuick

// A glyph of the icon font, by its name there.
Text {
    id: icon

    property alias glyph: icon.text
    property int size: Theme.icon

    width: size
    height: size
    textFormat: Text.PlainText
    color: Theme.muted
    font.family: Theme.iconTypeface
    font.pixelSize: size
    Accessible.ignored: true
}
