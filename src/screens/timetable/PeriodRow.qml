import QtQuick
import Ui

// One period's seven cells, after its number. The first row carries the names of the days above it.
// There are 42 cells, so each is a button under two plain texts, and what all share is worked out here once.
Panel {
    id: row

    property int period
    // From one column to the next. Cells keep their places and their colours spread to fill it.
    property real columnWidth
    // How much the grid enlarges the row. What is drawn undoes that, so that type and edges stay sharp.
    property real zoom: 1

    readonly property real cellWidth: 61
    readonly property var dayWords: ["mon", "tues", "wed", "thurs", "fri", "sat", "sun"]
    readonly property var dayNames: ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
    // A cell's face: its size in the display's measures, and its place in the cell before it is scaled about its
    // centre.
    readonly property real faceWidth: Math.round(columnWidth * zoom) - Theme.tinyGap
    readonly property real faceHeight: Math.round(height * zoom) - Theme.tinyGap
    readonly property real faceX: (cellWidth - faceWidth) / 2
    readonly property real faceY: (height - faceHeight) / 2
    // Where the face is drawn in its cell. A heading beside it is drawn at the same scale.
    readonly property real faceLeft: (cellWidth - faceWidth / zoom) / 2
    readonly property real faceTop: (height - faceHeight / zoom) / 2
    readonly property font lessonFont: Qt.font({
        family: Theme.typeface, pixelSize: Theme.bodyText, weight: Font.DemiBold
    })
    readonly property font roomFont: Qt.font({ family: Theme.typeface, pixelSize: Theme.smallText })

    component Heading: Caption {
        scale: 1 / row.zoom
        transformOrigin: Item.TopLeft
        horizontalAlignment: Text.AlignHCenter
        strong: true
    }

    // Centred in the cell, with a font that the row keeps for all seven.
    component CellText: TextLine {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        id: cells

        model: row.dayWords.length

        Item {
            id: cell

            required property int index

            objectName: "period" + row.dayWords[index]
            width: row.cellWidth
            height: row.height

            Item {
                id: face
                x: row.faceX
                y: row.faceY
                width: row.faceWidth
                height: row.faceHeight
                scale: 1 / row.zoom

                RowButton {
                    objectName: "backgroundcolour"

                    property int picture: 1

                    anchors.fill: parent
                    fill: Theme.lessonColours[picture - 1].fill
                    text: `${row.dayNames[cell.index]}, period ${row.period}: ${lesson.text || "free"} ${room.text}`
                }

                // The lesson and the room are centred together on what the room's lines take.
                CellText {
                    id: lesson
                    objectName: "subjectname"
                    y: (face.height - height - (room.text ? room.contentHeight : 0)) / 2
                    font: row.lessonFont
                }

                // A room of any length: its type shrinks, down to the smallest, until its lines fit the cell.
                // They stand a little closer than a paragraph's, so that a fourth fits in the smallest cells.
                CellText {
                    id: room
                    objectName: "room"
                    x: Theme.thickLine
                    y: lesson.y + lesson.height
                    width: face.width - 2 * x
                    height: face.height - lesson.height - Theme.thickLine
                    verticalAlignment: Text.AlignTop
                    font: row.roomFont
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.tinyText
                    wrapMode: Text.Wrap
                    maximumLineCount: undefined
                    lineHeight: 0.9
                }
            }
        }
    }

    // The headings are the row's own rather than the cells', so that only the cells beside one build it. They are
    // made once the cells are, and follow them.
    Loader {
        active: cells.count > 0

        sourceComponent: Heading {
            readonly property Item monday: cells.itemAt(0)

            x: monday.x + row.faceLeft - width / row.zoom
            y: row.faceTop
            width: Theme.compactHeight
            height: row.faceHeight
            visible: monday.visible
            text: "P" + row.period
        }
    }

    Repeater {
        model: row.period === 1 ? cells.count : 0

        Heading {
            required property int index
            readonly property Item cell: cells.itemAt(index)

            x: cell.x + row.faceLeft
            y: row.faceTop - height / row.zoom
            width: row.faceWidth
            height: Theme.compactHeight
            visible: cell.visible
            text: row.dayNames[index]
        }
    }
}
