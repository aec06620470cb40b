import QtQuick

// Says what a field, a column or an axis holds.
Label {
    color: Theme.muted
    font.pixelSize: Theme.smallText
}
