import QtQuick
import Ui

// One desk of the seating plan. It has no size of its own, so it stands and turns about its body's centre.
Item {
    id: desk

    required property int index
    readonly property int textX: -44
    readonly property int gradeX: 3
    readonly property int iconX: 31
    readonly property int nameY: -32
    readonly property int currentY: -16
    readonly property int targetY: -1
    readonly property int badgesY: 16

    objectName: "seat" + (index + 1)
    x: 438
    y: 352

    Grip {
        id: body
        objectName: "seatcontrol"

        property int picture: 1

        // A tap that is made without the pointer.
        signal activated

        x: -width / 2
        y: -height / 2
        width: Theme.deskWidth
        height: Theme.deskHeight
        activeFocusOnTab: true
        Accessible.name: "Desk " + (desk.index + 1) + ": " + (name.text || "empty")
        Accessible.onPressAction: activated()

        Keys.onPressed: event => {
            if ([Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key))
                activated()
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.smallRadius
            color: Theme.ragFills[body.picture - 1]
            border.color: body.containsMouse || body.activeFocus ? Theme.accent : Theme.fieldEdge
            border.width: body.pressed || body.activeFocus ? Theme.thickLine : Theme.line
        }
    }

    Grip {
        id: handle
        objectName: "rotateseat"
        x: -width / 2
        y: Theme.deskHeight / 2
        width: Theme.compactHeight
        height: Theme.icon
        text: "Turn desk " + (desk.index + 1)
        hasTip: true

        Icon {
            x: (handle.width - size) / 2
            y: Theme.thickLine
            size: Theme.deskIcon
            glyph: "rotate_right"
            color: handle.pressed ? Theme.ink : handle.containsMouse ? Theme.accent : Theme.muted
        }
    }

    DeskText {
        id: name
        objectName: "nameseat"
        x: desk.textX
        y: desk.nameY
        width: -2 * desk.textX
        elide: Text.ElideRight
    }

    DeskCaption {
        x: desk.textX
        y: desk.nameY
        visible: name.text === ""
        text: "Empty desk"
    }

    DeskCaption { objectName: "currenttitle"; x: desk.textX; y: desk.currentY; text: "Current" }
    DeskCaption { objectName: "targettitle"; x: desk.textX; y: desk.targetY; text: "Target" }
    Grade { objectName: "seatcurrent"; x: desk.gradeX; y: desk.currentY }
    Grade { objectName: "seattarget"; x: desk.gradeX; y: desk.targetY }

    Icon {
        x: desk.iconX
        y: desk.currentY
        size: Theme.deskIcon
        glyph: Theme.ragIcons[body.picture - 1]
        color: Theme.ragInks[body.picture - 1]
    }

    Icon {
        objectName: "gender"

        property int picture: 1

        x: desk.iconX
        y: desk.targetY
        size: Theme.deskIcon
        glyph: picture === 1 ? "" : picture === 2 ? "male" : "female"
    }

    Row {
        x: desk.textX
        y: desk.badgesY
        spacing: Theme.line
        // All four at once are a little wider than the desk.
        scale: Math.min(1, (Theme.deskWidth / 2 - Theme.thickLine - x) / width)
        transformOrigin: Item.Left

        Badge { objectName: "EAL" }
        Badge { objectName: "SEN" }
        Badge { objectName: "FSM" }
        Badge { objectName: "PP" }
    }

    component Grade: DeskText {
        width: desk.iconX - desk.gradeX + Theme.line
        elide: Text.ElideRight
    }

    // Built only once the student has the flag: most students have none.
    component Badge: Loader {
        id: badge

        visible: false
        active: visible

        sourceComponent: FlagBadge { text: badge.objectName }
    }
}
