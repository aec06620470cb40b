import QtQuick

// One choice of a menu, three to a row.
RowButton {
    id: tile

    property alias glyph: badge.glyph
    property alias description: description.text

    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: 152
    padding: Theme.gap + Theme.tinyGap
    Accessible.description: description.text

    contentItem: Item {
        IconBadge { id: badge }

        Label {
            width: parent.width
            anchors.bottom: description.top
            anchors.bottomMargin: Theme.smallGap
            text: tile.text
            font.pixelSize: Theme.largeText
            strong: true
        }

        Caption {
            id: description
            width: parent.width
            anchors.bottom: parent.bottom
        }
    }
}
