import QtQuick

// A question with `nobutton` and `yesbutton`; by default, whether to delete. Children follow the question.
Dialog {
    property alias question: question.text
    // The instance name of the question, where the app writes it.
    property alias questionName: question.objectName
    property alias yesText: yes.text
    property alias yesGlyph: yes.glyph
    property alias noText: no.text
    property alias destructive: yes.destructive

    Paragraph { id: question }

    actions: [
        Button {
            id: no
            objectName: "nobutton"
            text: "No, keep it"
        },
        Button {
            id: yes
            objectName: "yesbutton"
            text: "Yes, delete"
            glyph: "delete"
            primary: true
            destructive: true
        }
    ]
}
