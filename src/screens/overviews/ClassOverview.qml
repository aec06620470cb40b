import QtQuick
import Ui

ScreenLayout {
    title: "Class overview"
    subtitle: group

    BackButton { objectName: "poback2" }

    OverviewGrid {
        id: grid

        readonly property int padlocksY: captionsHeight - Theme.smallGap

        rowsY: padlocksY + Theme.controlHeight + Theme.tinyGap

        Repeater {
            model: grid.captions

            IconButton {
                required property int index
                required property string modelData
                property int picture: 1
                readonly property bool locked: picture === 2

                objectName: "padlock" + (index + 1)
                x: grid.cellsX + index * grid.columnPitch
                y: grid.padlocksY
                width: grid.cellWidth
                height: Theme.controlHeight
                text: (locked ? "Unlock " : "Lock ") + modelData
                glyph: locked ? "lock" : "lock_open"
                ink: locked ? Theme.amberInk : hovered ? Theme.accent : Theme.muted
                Accessible.checkable: true
                Accessible.checked: locked
            }
        }

        actions: [
            Button {
                objectName: "reportprint"
                text: "Class report"
                glyph: "print"
            },
            Button {
                objectName: "reportwhole"
                text: "Individual sheets"
                glyph: "print"
            }
        ]
    }

    NextBar { objectName: "forwardpo" }
}
