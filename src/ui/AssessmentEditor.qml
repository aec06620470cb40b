import QtQuick

// A dialog in which a quiz, a question or a skills test is written, with `closebutton` and `savesubject`.
Dialog {
    readonly property Item saveButton: save

    actions: [
        Button {
            objectName: "closebutton"
            text: "Cancel"
        },
        Button {
            id: save
            objectName: "savesubject"
            text: "Save"
            glyph: "check"
            primary: true
        }
    ]
}
