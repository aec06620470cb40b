import QtQuick
import Ui

// One line of plain text on a cadrel chart, elided when it is given too little width. A chart has more than a
// hundred, so it is lighter than a Label, which it matches.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font: Theme.chartFont
    verticalAlignment: Text.AlignVCenter
    maximumLineCount: 1
    elide: Text.ElideRight
}
