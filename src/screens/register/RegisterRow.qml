import QtQuick
import Ui

// One student: the name opens the record; beside it the star of the week and the delete mark.
Item {
    id: row

    readonly property bool marked: mark.picture === 2

    visible: false

    RowButton {
        objectName: "highlightstudent"
        anchors.fill: parent
        radius: Theme.smallRadius
        fill: row.marked ? Theme.redFill : Theme.card
        text: "Open the record of " + name.text
    }

    Label {
        id: name
        objectName: "studentname"
        x: Theme.mediumGap
        width: star.x - x
        height: parent.height
        color: row.marked ? Theme.redInk : Theme.ink
        font.strikeout: row.marked
    }

    RowAction {
        id: star
        objectName: "star"
        x: toggle.x - width
        text: "Star of the week"

        RowGlyph {
            text: "star_border"
            color: star.hovered ? Theme.accent : Theme.muted
        }
    }

    RowAction {
        id: toggle
        objectName: "deletestudent"
        x: row.width - width
        text: row.marked ? "Keep on the register" : "Mark for removal"
        Accessible.checkable: true
        Accessible.checked: row.marked
    }

    RowGlyph {
        id: mark
        objectName: "deletestudenthighlight"

        property int picture: 1

        anchors.centerIn: toggle
        text: row.marked ? "delete" : "delete_outline"
        color: row.marked ? Theme.redInk : toggle.hovered ? Theme.accent : Theme.muted
    }
}
