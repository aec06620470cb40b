import QtQuick
import Ui

// A current grade: a green dot at or above the target, a red diamond below it. A glyph stays sharp when scaled.
// There are two on each row, so it is a plain text rather than an Icon, which it matches.
Text {
    property bool below: false

    y: -height / 2
    width: Theme.chartMarker
    height: Theme.chartGlyph
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    font.family: Theme.iconTypeface
    font.pixelSize: Theme.chartGlyph
    text: below ? "stop" : "fiber_manual_record"
    rotation: below ? 45 : 0
    color: below ? Theme.redInk : Theme.greenInk
    Accessible.ignored: true
}
