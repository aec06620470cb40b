import QtQuick
import Ui

// A current grade: a green dot at or above the target, a red diamond below it. A glyph stays sharp when scaled.
// There are two on each row, so it is a plain text rather than an Icon, which it matches, and its measures are
// plain numbers: it is a marker's width, Theme.chartMarker, wide, and Theme.chartGlyph high.
Text {
    property bool below: false

    y: -6
    width: 6
    height: 12
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    font.family: Theme.iconTypeface
    font.pixelSize: 12
    text: below ? "stop" : "fiber_manual_record"
    rotation: below ? 45 : 0
    color: below ? Theme.redInk : Theme.greenInk
    Accessible.ignored: true
}
