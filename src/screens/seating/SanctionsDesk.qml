import QtQuick
import Ui

// One desk of the sanctions plan: a name over the eight counts, each after its category's initial.
// It has no size of its own, so it stands and turns about its body's centre.
// There are 33, so its own fixed places are plain numbers: the name stands 44 left of the centre and 32 above
// it, and the counts follow in three columns 31 apart, each 12 after its initials, on lines 16 apart from 15
// above the centre.
Item {
    id: desk

    required property int index
    // Whether the plan's students have been placed.
    property bool isFilled: false
    readonly property bool marked: body.picture === 2
    readonly property bool counted: lateness.text !== ""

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
        x: -44
        y: -32
        width: 88
        elide: Text.ElideRight
    }

    // Made only for a desk that is still empty once the plan has come, as most are filled.
    Loader {
        x: -44
        y: -32
        active: desk.isFilled && name.text === ""
        sourceComponent: DeskCaption { text: "Empty desk" }
    }

    Initials { x: -44; text: "L\nH\nT"; visible: desk.counted }
    Initials { x: -13; text: "E\nM\nD"; visible: desk.counted }
    Initials { x: 18; text: "B\nU"; visible: desk.counted }

    Count { objectName: "lateness"; x: -32; y: -15; id: lateness }
    Count { objectName: "equipment"; x: -1; y: -15 }
    Count { objectName: "behaviour"; x: 30; y: -15 }
    Count { objectName: "homework"; x: -32; y: 1 }
    Count { objectName: "mobile"; x: -1; y: 1 }
    Count { objectName: "uniform"; x: 30; y: 1 }
    Count { objectName: "truancy"; x: -32; y: 17 }
    Count { objectName: "defiance"; x: -1; y: 17 }

    component Initials: DeskCaption {
        y: -15
        lineHeightMode: Text.FixedHeight
        lineHeight: 16
    }

    // A nought is muted. Before the plan comes a count is empty, and has the nought's font, which most counts
    // keep: each change of font lays the text out again.
    component Count: DeskText {
        readonly property bool isNought: text === "" || text === "0"

        width: 19
        elide: Text.ElideRight
        color: isNought ? Theme.muted : Theme.redInk
        font: isNought ? Theme.deskCaptionFont : Theme.deskFont
    }
}
