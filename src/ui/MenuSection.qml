import QtQuick

// A heading over a group of menu tiles, three to a row unless told otherwise.
Column {
    property alias title: heading.text
    property alias columns: tiles.columns
    default property alias tiles: tiles.data

    spacing: Theme.mediumGap

    Label {
        id: heading
        color: Theme.muted
        strong: true
        Accessible.role: Accessible.Heading
    }

    Grid {
        id: tiles
        columns: 3
        spacing: Theme.gap
    }
}
