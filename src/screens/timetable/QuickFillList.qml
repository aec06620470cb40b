import QtQuick
import Ui

// The teacher's subjects, each in the colour that it gives to a cell.
Panel {
    id: list

    readonly property int columns: 5
    readonly property int rows: 3
    readonly property int middle: 680
    readonly property real rowWidth: (Theme.contentWidth + subjects.spacing) / columns - subjects.spacing
    readonly property font titleFont: Qt.font({
        family: Theme.typeface, pixelSize: Theme.smallText, weight: Font.DemiBold
    })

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
                width: list.rowWidth
                height: Theme.compactHeight
                radius: height / 2
                fill: Theme.lessonColours[index + 1].fill
                text: title.text
                visible: false

                TextLine {
                    id: title
                    objectName: "scheduletitle" + (parent.index + 1)
                    x: Theme.smallGap
                    width: parent.width - 2 * x
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    font: list.titleFont
                }
            }
        }
    }
}
