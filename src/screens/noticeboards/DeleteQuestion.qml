import QtQuick
import Ui

// Shows the whole text of the card to be deleted; one too long for the display scrolls.
ConfirmDialog {
    TextBox {
        objectName: "titletext"

        readonly property int mostLines: 16

        readOnly: true
        lines: Math.min(measure.lineCount, mostLines)

        // The box's own line count would change its height while it is being laid out. Counting past the most
        // lines that it shows would lay out the whole of a long text once more.
        Paragraph {
            id: measure
            width: parent.width - 2 * Theme.mediumGap
            text: parent.text
            maximumLineCount: parent.mostLines
            visible: false
        }
    }
}
