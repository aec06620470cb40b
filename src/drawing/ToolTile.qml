import QtQuick
import Ui

// A tool of the board, four to a row: an icon above its caption.
RowButton {
    id: tile

    required property int column
    property alias glyph: icon.glyph

    x: column * (width + Theme.smallGap)
    width: Math.floor((parent.width - 3 * Theme.smallGap) / 4)
    height: 60

    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.smallGap
        color: Theme.accent
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: icon.y + icon.height + Theme.tinyGap
        text: tile.text
        font.pixelSize: Theme.tinyText
        Accessible.ignored: true
    }
}
