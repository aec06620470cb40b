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
    readonly property font markFont: Qt.font({ family: Theme.typeface, pixelSize: Theme.bodyText })

    // Puts the editor on the mark, with its text selected to be typed over.
    function take(mark) {
        if (editor.mark)
            editor.mark.activeFocusOnTab = true
        editor.mark = mark
        editor.forceActiveFocus()
        editor.selectAll()
        // The editor stands in for its mark in the order of Tab.
        mark.activeFocusOnTab = false
    }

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

    // Takes a press on a mark to put the editor there, and finds the mark under the pointer. Once the editor is
    // on a mark, it takes the presses there itself.
    MouseArea {
        id: pointer

        // The mark that a pointer hovers over: a press that no move came before, as a finger makes, is no hover.
        readonly property Item hoveredMark: hover.hovered ? markAt(hover.point.position.x, hover.point.position.y)
                                                          : null

        // The mark shown under the point, if any: the gaps between marks belong to none.
        function markAt(x, y) {
            const column = Math.floor(x / table.columnPitch)
            const row = Math.floor(y / table.rowPitch)
            if (column < 0 || column >= table.columns || row < 0 || row >= table.rows
                    || x - column * table.columnPitch >= table.cellWidth || y - row * table.rowPitch >= table.cellHeight)
                return null
            const mark = marks.itemAt(row * table.columns + column)
            return mark.visible ? mark : null
        }

        x: table.nameWidth
        y: table.headHeight
        width: table.columns * table.columnPitch
        height: table.rows * table.rowPitch
        cursorShape: hoveredMark ? Qt.IBeamCursor : Qt.ArrowCursor

        onPressed: mouse => {
            const mark = markAt(mouse.x, mouse.y)
            if (mark)
                table.take(mark)
            else
                mouse.accepted = false
        }

        HoverHandler {
            id: hover
        }
    }

    // The mark under the pointer is outlined as a field is.
    Rectangle {
        visible: pointer.hoveredMark !== null && pointer.hoveredMark !== editor.mark
        x: pointer.hoveredMark ? pointer.hoveredMark.x : 0
        y: pointer.hoveredMark ? pointer.hoveredMark.y : 0
        width: table.cellWidth
        height: table.cellHeight
        radius: Theme.smallRadius
        color: pointer.hoveredMark ? pointer.hoveredMark.tile.color : Theme.clear
        border.color: Theme.fieldEdge
    }

    // The marks are only drawn. Tab stops at each, and a press on one, to put the editor on it.
    Repeater {
        id: marks

        model: table.rows * table.columns

        // The first row's tiles carry the columns' objective buttons.
        onItemAdded: (index, mark) => {
            if (index < table.columns)
                objectiveButton.createObject(mark.tile)
        }

        Text {
            id: mark

            required property int index
            readonly property int row: index / table.columns
            readonly property int column: index % table.columns
            property alias tile: tile

            objectName: "data" + (row + 1) + table.numerals[column]
            x: table.nameWidth + column * table.columnPitch
            y: table.headHeight + row * table.rowPitch
            width: table.cellWidth
            height: table.cellHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.ragInks[tile.picture - 1]
            font: table.markFont
            activeFocusOnTab: true

            onActiveFocusChanged: if (activeFocus) table.take(mark)

            Rectangle {
                id: tile

                property int picture: 1

                objectName: "data" + (mark.row + 1) + "skill" + (mark.column + 1)
                parent: tiles
                x: mark.x
                y: mark.y
                width: mark.width
                height: mark.height
                radius: Theme.smallRadius
                color: Theme.ragFills[picture - 1]
                border.color: Theme.edge
            }
        }
    }

    // The one field of the marks. It rides on the mark in hand, and keeps that mark's text as it is typed.
    Cell {
        id: editor

        property Item mark: null

        objectName: "markeditor"
        parent: mark ?? table
        visible: mark !== null
        width: table.cellWidth
        height: table.cellHeight
        text: mark ? mark.text : ""
        fill: mark ? mark.tile.color : Theme.card
        color: mark ? mark.color : Theme.ink
        Accessible.name: mark ? "Student " + (mark.row + 1) + ", skill " + (table.firstSkill + mark.column) : ""

        onTextChanged: if (mark) mark.text = text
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
