import QtQuick
import Ui

// The teacher's subjects, each in the colour that it gives to a cell.
Panel {
    id: list

    readonly property int columns: 5
    readonly property int rows: 3
    readonly property int middle: 680

    Caption {
        x: Theme.margin
        y: subjects.y - height
        height: Theme.captionHeight
        verticalAlignment: Text.AlignTop
        text: "Quick fill: press a subject, then the period to put it in"
    }

    Grid {
        id: subjects
        x: Theme.margin
        y: list.middle - height / 2
        columns: list.columns
        spacing: Theme.tinyGap

        Repeater {
            model: list.columns * list.rows

            RowButton {
                required property int index

                objectName: "revsub" + (index + 1)
                width: (Theme.contentWidth + subjects.spacing) / list.columns - subjects.spacing
                height: Theme.compactHeight
                radius: height / 2
                fill: Theme.lessonColours[index + 1].fill
                text: title.text
                visible: false

                Label {
                    id: title
                    objectName: "scheduletitle" + (parent.index + 1)
                    x: Theme.smallGap
                    width: parent.width - 2 * x
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.smallText
                    strong: true
                }
            }
        }
    }
}
