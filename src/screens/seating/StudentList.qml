import QtQuick
import Ui

// The students to pick from, and under them the entry that picks nobody.
Card {
    id: list

    readonly property int rows: 33
    readonly property int rowsTop: 24
    readonly property int rowHeight: 19

    Caption {
        x: Theme.smallGap
        height: list.rowsTop
        visible: !overflow.visible
        text: "Students"
        strong: true
    }

    // A class larger than the room has more students than rows.
    Caption {
        id: overflow
        objectName: "overflownotice"
        x: Theme.smallGap
        height: list.rowsTop
        visible: false
        text: "First " + list.rows + " only"
        color: Theme.amberInk
        strong: true
    }

    Repeater {
        model: list.rows

        Item {
            id: row

            required property int index

            y: list.rowsTop + index * list.rowHeight

            Entry {
                id: entry
                objectName: "sitstudenthighlight" + (row.index + 1)
                width: list.width - 2 * x
                height: list.rowHeight
                text: "Seat " + name.text
            }

            // Plain text rather than a Label, as there are 33.
            Text {
                id: name
                objectName: "studentname" + (row.index + 1)
                x: Theme.smallGap
                width: list.width - x - Theme.tinyGap
                height: list.rowHeight
                textFormat: Text.PlainText
                color: entry.picked ? Theme.accentInk : Theme.ink
                font.family: Theme.typeface
                font.pixelSize: Theme.smallText
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    Paragraph {
        objectName: "emptynotice"
        x: Theme.smallGap
        y: list.rowsTop + Theme.tinyGap
        width: list.width - 2 * x
        visible: false
        text: "Nobody is on this register yet."
        color: Theme.muted
        font.pixelSize: Theme.smallText
    }

    Entry {
        id: nobody
        objectName: "sitstudenthighlight" + (list.rows + 1)
        y: list.height - Theme.thickLine - height
        width: list.width - 2 * x
        height: Theme.compactHeight
        fill: Theme.accentFill
        text: "Clear a desk"

        Label {
            anchors.centerIn: parent
            text: nobody.text
            color: nobody.picked ? Theme.accentInk : Theme.accent
            font.pixelSize: Theme.smallText
            strong: true
        }
    }

    component Entry: Pressable {
        id: control

        property int picture: 1
        property color fill: Theme.clear
        readonly property bool picked: picture === 2

        x: Theme.thickLine
        Accessible.checkable: true
        Accessible.checked: picked

        background: Rectangle {
            radius: Theme.smallRadius
            visible: color.a > 0
            color: control.picked ? Theme.accent
                 : control.hovered || control.down ? Theme.shaded(Theme.accentFill, control) : control.fill
        }
    }
}
