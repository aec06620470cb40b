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

    IconButton {
        id: star
        objectName: "star"
        anchors.right: toggle.left
        height: parent.height
        text: "Star of the week"
        glyph: "star_border"
    }

    IconButton {
        id: toggle
        objectName: "deletestudent"
        anchors.right: parent.right
        height: parent.height
        text: row.marked ? "Keep on the register" : "Mark for removal"
        Accessible.checkable: true
        Accessible.checked: row.marked
    }

    Icon {
        id: mark
        objectName: "deletestudenthighlight"

        property int picture: 1

        anchors.centerIn: toggle
        glyph: row.marked ? "delete" : "delete_outline"
        color: row.marked ? Theme.redInk : toggle.ink
    }
}
