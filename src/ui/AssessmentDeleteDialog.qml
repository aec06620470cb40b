import QtQuick

// Asks whether to delete the quiz, question or skills test that `titletext` names.
ConfirmDialog {
    id: dialog

    // What is deleted, as in "Untitled quiz".
    required property string noun

    title: "Delete this " + noun + "?"

    Paragraph {
        objectName: "titletext"
        maximumLineCount: 8
        font.pixelSize: Theme.largeText
        strong: true

        // As its row shows it.
        Untitled { noun: dialog.noun }
    }
}
