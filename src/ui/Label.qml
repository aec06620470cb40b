import QtQuick
import Ui.Texts

// One line of plain text, elided when it is given too little width. Every text of the app is one of these. Its
// `text` is kept whole, and only the start that its lines can show is laid out.
LabelText {
    property bool strong: false

    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.typeface
    font.pixelSize: Theme.bodyText
    font.weight: strong ? Font.DemiBold : Font.Normal
    verticalAlignment: Text.AlignVCenter
    maximumLineCount: 1
    elide: Text.ElideRight
}
