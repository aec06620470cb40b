import QtQuick

// Asks whether to delete the quiz, question or skills test that `titletext` names.
ConfirmDialog {
    Paragraph {
        objectName: "titletext"
        maximumLineCount: 8
        font.pixelSize: Theme.largeText
        strong: true
    }
}
