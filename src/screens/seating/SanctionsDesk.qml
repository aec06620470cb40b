import QtQuick
import Ui

// One desk of the sanctions plan: a name over the eight counts, each after its category's initial.
// It has no size of its own, so it stands and turns about its body's centre.
Item {
    id: desk

    required property int index
    readonly property bool marked: body.picture === 2
    readonly property bool counted: lateness.text !== ""
    readonly property int textX: -44
    readonly property int nameY: -32
    readonly property int countsY: -15
    readonly property int columnPitch: 31
    readonly property int linePitch: 16
    readonly property int initialWidth: 12

    objectName: "seat" + (index + 1)
    x: 438
    y: 352

    Pressable {
        id: body
        objectName: "seatcontrol"

        property int picture: 1

        x: -width / 2
        y: -height / 2
        width: Theme.deskWidth
        height: Theme.deskHeight
        text: "Desk " + (desk.index + 1) + ": " + (name.text || "empty")

        background: Rectangle {
            radius: Theme.smallRadius
            color: Theme.shaded(desk.marked ? Theme.accentFill : Theme.card, body)
            border.color: desk.marked ? Theme.accent : Theme.fieldEdge
            border.width: desk.marked ? Theme.thickLine : Theme.line
        }
    }

    DeskText {
        id: name
        objectName: "nameseat"
        x: desk.textX
        y: desk.nameY
        width: -2 * x
        elide: Text.ElideRight
    }

    DeskCaption {
        x: desk.textX
        y: desk.nameY
        visible: name.text === ""
        text: "Empty desk"
    }

    Initials { column: 0; text: "L\nH\nT"; visible: desk.counted }
    Initials { column: 1; text: "E\nM\nD"; visible: desk.counted }
    Initials { column: 2; text: "B\nU"; visible: desk.counted }

    Count { objectName: "lateness"; column: 0; line: 0; id: lateness }
    Count { objectName: "equipment"; column: 1; line: 0 }
    Count { objectName: "behaviour"; column: 2; line: 0 }
    Count { objectName: "homework"; column: 0; line: 1 }
    Count { objectName: "mobile"; column: 1; line: 1 }
    Count { objectName: "uniform"; column: 2; line: 1 }
    Count { objectName: "truancy"; column: 0; line: 2 }
    Count { objectName: "defiance"; column: 1; line: 2 }

    component Initials: DeskCaption {
        property int column

        x: desk.textX + column * desk.columnPitch
        y: desk.countsY
        lineHeightMode: Text.FixedHeight
        lineHeight: desk.linePitch
    }

    component Count: DeskText {
        property int column
        property int line

        x: desk.textX + column * desk.columnPitch + desk.initialWidth
        y: desk.countsY + line * desk.linePitch
        width: desk.columnPitch - desk.initialWidth
        elide: Text.ElideRight
        color: text === "0" ? Theme.muted : Theme.redInk
        font: text === "0" ? Theme.deskCaptionFont : Theme.deskFont
    }
}
