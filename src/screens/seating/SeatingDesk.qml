import QtQuick
import Ui

// One desk of the seating plan. It has no size of its own, so it stands and turns about its body's centre.
// There are 33, so its own fixed places are plain numbers: its texts begin 44 left of the centre, the grades 3
// right of it and the icons 31 right of it, and its lines stand at -32 (the name), -16 (current), -1 (target)
// and 16 (the flags).
Item {
    id: desk

    required property int index
    // Whether the plan's students have been placed.
    property bool isFilled: false
    // Whether the student has any of the four flags.
    property bool hasFlags: false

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
            // The desk in hand stays marked, also under a finger, which never hovers.
            border.color: body.pressed || body.hovered || body.activeFocus ? Theme.accent : Theme.fieldEdge
            border.width: body.pressed || body.activeFocus ? Theme.thickLine : Theme.line
        }
    }

    Grip {
        id: handle
        objectName: "rotateseat"
        x: -width / 2
        y: Theme.deskHeight / 2
        width: Theme.deskGripWidth
        height: Theme.deskGripHeight
        text: "Turn desk " + (desk.index + 1)
        hasTip: true

        DeskIcon {
            x: (handle.width - width) / 2
            y: Theme.thickLine
            text: "rotate_right"
            color: handle.pressed ? Theme.ink : handle.hovered ? Theme.accent : Theme.muted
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

    DeskCaption { objectName: "currenttitle"; x: -44; y: -16; text: "Current" }
    DeskCaption { objectName: "targettitle"; x: -44; y: -1; text: "Target" }
    Grade { objectName: "seatcurrent"; y: -16 }
    Grade { objectName: "seattarget"; y: -1 }

    DeskIcon {
        x: 31
        y: -16
        text: Theme.ragIcons[body.picture - 1]
        color: Theme.ragInks[body.picture - 1]
    }

    DeskIcon {
        objectName: "gender"

        property int picture: 1

        x: 31
        y: -1
        text: picture === 1 ? "" : picture === 2 ? "male" : "female"
    }

    // Built only for a student with a flag: most students have none.
    Loader {
        id: flags
        x: -44
        y: 16
        active: desk.hasFlags

        sourceComponent: Row {
            spacing: Theme.line
            // All four at once are a little wider than the desk.
            scale: Math.min(1, (Theme.deskWidth / 2 - Theme.thickLine - flags.x) / width)
            transformOrigin: Item.Left

            Badge { objectName: "EAL" }
            Badge { objectName: "SEN" }
            Badge { objectName: "FSM" }
            Badge { objectName: "PP" }
        }
    }

    // Up to the icons, with a pixel to spare.
    component Grade: DeskText {
        x: 3
        width: 29
        elide: Text.ElideRight
    }

    // Built only once the student has the flag.
    component Badge: Loader {
        id: badge

        visible: false
        active: visible

        sourceComponent: FlagBadge { text: badge.objectName }
    }
}
