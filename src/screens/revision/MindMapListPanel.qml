import QtQuick
import Ui

// The mind maps of one scope, four to a page.
Panel {
    id: list

    // 1 own, 2 class, 3 global.
    property int scope: 1

    SubjectLine { shows: ["· Your mind maps", "· Class mind maps", "· Global mind maps"][list.scope - 1] }

    Repeater {
        model: 4

        MindMapTile {
            required property int index

            objectName: "mindmap" + (index + 1)
            x: Theme.margin + (index % 2) * (width + Theme.gap)
            y: Theme.contentTop + Math.floor(index / 2) * (height + Theme.gap)
            width: (Theme.contentWidth - Theme.gap) / 2
            height: (Theme.contentHeight - Theme.smallGap - Theme.gap) / 2
            pictureBox: list.scope === 1 ? Qt.rect(65, 60, 90, 139.5) : Qt.rect(45, 10, 120, 186)
        }
    }

    EmptyNotice {
        glyph: "gesture"
        text: "No mind maps yet"
        advice: list.scope === 1 ? "Draw the first one on the board." : "Maps appear here as they are saved."
    }

    ActionBar {
        Button {
            objectName: "addtolist"
            text: "Draw a mind map"
            glyph: "add"
            primary: true
        }
    }

    PageLabel {
        objectName: ""
        x: page.x - Theme.tinyGap - width
        text: "Screen"
    }

    PageLabel {
        id: page
        objectName: "mindmappage"
        text: "1"
    }
}
