import QtQuick
import Ui

// Sixteen students by eight skills. Column 0 holds the names, and column 9 the totals.
Card {
    id: table

    // The number, in the whole analysis, of the skill in column 1.
    property int firstSkill

    readonly property int rows: 16
    readonly property int columns: 8
    readonly property var numerals: ["i", "ii", "iii", "iv", "v", "vi", "vii", "viii"]
    readonly property int headHeight: 54
    readonly property int nameWidth: 148
    readonly property int columnPitch: 62
    readonly property int rowPitch: (height - headHeight - Theme.tinyGap) / rows
    readonly property int cellWidth: columnPitch - Theme.tinyGap
    readonly property int cellHeight: rowPitch - Theme.tinyGap
    readonly property int totalX: nameWidth + columns * columnPitch

    // Holds every mark's tile, so that Tab visits the columns' buttons before any mark.
    Item { id: tiles }

    // Belongs to a column's top tile, but lies behind the heading, clear of the mark.
    Component {
        id: objectiveButton

        RowButton {
            objectName: "obj1"
            y: -height - Theme.tinyGap
            width: table.cellWidth
            height: Theme.controlHeight
            radius: Theme.smallRadius
            fill: Theme.accentFill
            text: "Objective and activities"
            hasTip: true
        }
    }

    Repeater {
        model: table.columns + 1

        Item {
            id: heading

            required property int index
            readonly property bool isTotal: index === table.columns

            x: table.nameWidth + index * table.columnPitch
            y: table.headHeight - Theme.controlHeight
            width: table.cellWidth

            Label {
                id: title
                objectName: heading.isTotal ? "" : "title" + (heading.index + 1)
                x: Theme.thickLine
                width: heading.width - 2 * x
                horizontalAlignment: Text.AlignHCenter
                text: heading.isTotal ? "Total" : ""
                color: heading.isTotal ? Theme.ink : Theme.accent
                font.pixelSize: Theme.smallText
                strong: true
            }

            // For a skill that was given no question number.
            Label {
                anchors.centerIn: title
                visible: title.visible && title.text === ""
                text: "Skill " + (table.firstSkill + heading.index)
                color: Theme.accent
                font.pixelSize: Theme.tinyText
                strong: true
            }

            Caption {
                id: outOf
                x: (heading.width - width - maximum.width - Theme.tinyGap) / 2
                y: title.height + Theme.thickLine
                visible: maximum.text !== ""
                text: "of"
                font.pixelSize: Theme.tinyText
            }

            Caption {
                id: maximum
                objectName: "mark" + (heading.index + 1)
                x: outOf.x + outOf.width + Theme.tinyGap
                y: outOf.y
                width: Math.min(implicitWidth, Theme.compactHeight)
                font.pixelSize: Theme.tinyText
            }
        }
    }

    Caption {
        x: Theme.mediumGap
        height: table.headHeight
        text: "Student"
        strong: true
    }

    Repeater {
        model: table.rows * table.columns

        Cell {
            id: cell

            required property int index
            readonly property int row: index / table.columns
            readonly property int column: index % table.columns

            objectName: "data" + (row + 1) + table.numerals[column]
            x: table.nameWidth + column * table.columnPitch
            y: table.headHeight + row * table.rowPitch
            width: table.cellWidth
            height: table.cellHeight
            fill: Theme.ragFills[tile.picture - 1]
            color: Theme.ragInks[tile.picture - 1]
            Accessible.name: "Student " + (row + 1) + ", skill " + (table.firstSkill + column)

            Component.onCompleted: if (row === 0) objectiveButton.createObject(tile)

            Item {
                id: tile

                property int picture: 1

                objectName: "data" + (cell.row + 1) + "skill" + (cell.column + 1)
                parent: tiles
                x: cell.x
                y: cell.y
                width: cell.width
                height: cell.height
            }
        }
    }

    Label {
        x: table.width - Theme.tinyGap - (Theme.controlHeight + width) / 2
        y: table.headHeight - Theme.controlHeight
        text: "Report"
        font.pixelSize: Theme.smallText
        strong: true
    }

    // After the cells, so that Tab runs from one student's last mark to the next one's first.
    Repeater {
        model: table.rows

        Item {
            id: student

            required property int index
            readonly property string stem: "data" + (index + 1)

            y: table.headHeight + index * table.rowPitch

            Item {
                objectName: student.stem + "skill0"
                width: table.nameWidth
                height: table.cellHeight
            }

            Label {
                id: name
                objectName: student.stem
                x: Theme.mediumGap
                width: table.nameWidth - Theme.tinyGap - x
                height: table.cellHeight
                font.pixelSize: Theme.smallText
            }

            Item {
                id: totalTile
                objectName: student.stem + "skill9"
                x: table.totalX
                width: table.cellWidth
                height: table.cellHeight
            }

            Label {
                objectName: student.stem + "ix"
                anchors.fill: totalTile
                horizontalAlignment: Text.AlignHCenter
                strong: true
            }

            IconButton {
                objectName: "report" + (student.index + 1)
                x: table.width - Theme.tinyGap - width
                height: table.cellHeight
                text: "Report for " + name.text
                glyph: "description"
            }
        }
    }
}
