import QtQuick

// The back arrow at the left of the top bar.
IconButton {
    x: Theme.margin
    y: (Theme.barHeight - height) / 2
    text: "Back"
    glyph: "arrow_back"
    onBar: true
}
