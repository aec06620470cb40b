import QtQuick
import Ui

// A board's eight cards, what it says when it has none, and its add button.
Panel {
    property alias stem: list.stem
    property alias card: list.delegate
    property alias emptyGlyph: empty.glyph
    property alias emptyText: empty.text
    property alias emptyAdvice: empty.advice
    property alias addText: add.text

    CardList {
        id: list
        stem: ""

        EmptyNotice { id: empty }
    }

    ActionBar {
        Button {
            id: add
            objectName: "addtolist"
            glyph: "add"
            primary: true
        }
    }
}
