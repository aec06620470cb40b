import QtQuick
import Ui

// One period's seven cells, after its number. The first row carries the names of the days above it.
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

    component Heading: Caption {
        horizontalAlignment: Text.AlignHCenter
        strong: true
    }

    Repeater {
        model: row.dayWords.length

        Item {
            id: cell

            required property int index
            readonly property string day: row.dayNames[index]

            objectName: "period" + row.dayWords[index]
            width: row.cellWidth
            height: row.height

            Item {
                id: face
                x: (cell.width - width) / 2
                y: (cell.height - height) / 2
                width: Math.round(row.columnWidth * row.zoom) - Theme.tinyGap
                height: Math.round(cell.height * row.zoom) - Theme.tinyGap
                scale: 1 / row.zoom

                Loader {
                    y: -height
                    width: face.width
                    height: Theme.compactHeight
                    active: row.period === 1
                    sourceComponent: Heading { text: cell.day }
                }

                Loader {
                    x: -width
                    width: Theme.compactHeight
                    height: face.height
                    active: cell.index === 0
                    sourceComponent: Heading { text: "P" + row.period }
                }

                RowButton {
                    objectName: "backgroundcolour"

                    property int picture: 1

                    anchors.fill: parent
                    fill: Theme.lessonColours[picture - 1].fill
                    text: `${cell.day}, period ${row.period}: ${lesson.text || "free"} ${room.text}`
                }

                Label {
                    id: lesson
                    objectName: "subjectname"
                    y: (face.height - height - (room.text ? room.height : 0)) / 2
                    width: face.width
                    horizontalAlignment: Text.AlignHCenter
                    strong: true
                }

                Label {
                    id: room
                    objectName: "room"
                    x: Theme.thickLine
                    y: lesson.y + lesson.height
                    width: face.width - 2 * x
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.smallText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
            }
        }
    }
}
