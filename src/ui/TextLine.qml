import QtQuick

// One line of plain text, elided when it is given too little width, in the font that it is given whole. It is
// lighter than a Label, for the texts that a screen has by the dozen.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    verticalAlignment: Text.AlignVCenter
    maximumLineCount: 1
    elide: Text.ElideRight
}
