import QtQuick
import Ui

// One skill in full: its objective, and its three activities beside their answers.
Dialog {
    titleName: "question"
    cardWidth: Theme.contentWidth

    TextBox {
        objectName: "www1"
        caption: "Objective"
        lines: 2
        readOnly: true
    }

    Grid {
        id: pairs
        width: parent.width
        columns: 2
        spacing: Theme.gap

        Repeater {
            model: 6

            TextBox {
                required property int index
                readonly property int pair: index / 2
                readonly property bool isAnswer: index % 2 === 1

                objectName: (isAnswer ? "answer" : "ff") + (pair + 1)
                width: (pairs.width - pairs.spacing) / 2
                caption: (isAnswer ? "Answer " : "Feed forward activity ") + "abc"[pair]
                readOnly: true
            }
        }
    }

    actions: Button {
        objectName: "submitdate"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
