import QtQuick
import Ui

// The question and the answer of one card.
Dialog {
    property alias saveName: save.objectName

    note: "To leave without saving, use Reload at the top right."

    TextBox {
        objectName: "revisionqu"
        caption: "Question"
        lines: 4
    }

    TextBox {
        objectName: "revisionans"
        caption: "Answer"
        lines: 4
    }

    actions: Button {
        id: save
        text: "Save"
        glyph: "check"
        primary: true
    }
}
