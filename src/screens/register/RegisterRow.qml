import QtQuick
import Ui

// One student: the name opens the record; beside it the star of the week and the delete mark.
// A page builds 32, so a row is drawn with lighter pieces on Pressable rather than with the kit's RowButton, Label,
// IconButton and Icon, whose options it does not use; it looks the same.
Item {
    id: row

    readonly property bool marked: mark.picture === 2

    visible: false

    Pressable {
        id: body
        objectName: "highlightstudent"
        anchors.fill: parent
        text: "Open the record of " + name.text

        Rectangle {
            anchors.fill: parent
            radius: Theme.smallRadius
            color: row.marked ? Theme.shaded(Theme.redFill, body)
                 : body.down ? Theme.accentFill : body.hovered ? Theme.hoverFill : Theme.card
            border.color: body.hovered ? Theme.accent : Theme.edge
            border.width: Theme.line
        }
    }

    TextLine {
        id: name
        objectName: "studentname"
        x: Theme.mediumGap
        width: star.x - x
        height: parent.height
        color: row.marked ? Theme.redInk : Theme.ink
        font.family: Theme.typeface
        font.pixelSize: Theme.bodyText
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
