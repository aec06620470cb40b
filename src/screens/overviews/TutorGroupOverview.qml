import QtQuick
import Ui

ScreenLayout {
    title: "Tutor group overview"
    subtitle: group

    BackButton { objectName: "poback3" }

    OverviewGrid {
        id: grid

        readonly property int ambitionsX: cellsX + captions.length * columnPitch + Theme.smallGap

        captions: ["Sanction 1", "Sanction 2", "Sanction 3", "Sanction 4", "Sanction 5", "Attendance"]
        captionSize: Theme.tinyText
        hint: "Sanctions are whole numbers; attendance may have a point, as in 97.5."
        cellsX: 140
        columnPitch: 72

        Caption {
            x: grid.ambitionsX
            height: grid.captionsHeight
            text: "Ambition"
            font.pixelSize: grid.captionSize
            strong: true
        }

        Repeater {
            model: grid.rows

            Label {
                required property int index

                objectName: "ambition" + (index + 1)
                x: grid.ambitionsX
                y: grid.rowsY + index * grid.rowPitch
                width: Theme.contentWidth - Theme.smallGap - x
                height: grid.cellHeight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: Theme.tinyText
            }
        }
    }

    NextBar { objectName: "forwardpo" }
}
