import QtQuick
import Ui

// A current grade: a green dot at or above the target, a red diamond below it. A glyph stays sharp when scaled.
Icon {
    property bool below: false

    y: -height / 2
    width: Theme.chartMarker
    size: Theme.chartGlyph
    horizontalAlignment: Text.AlignHCenter
    glyph: below ? "stop" : "fiber_manual_record"
    rotation: below ? 45 : 0
    color: below ? Theme.redInk : Theme.greenInk
}
