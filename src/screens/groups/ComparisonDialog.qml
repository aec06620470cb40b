import QtQuick
import Ui

// Twelve classes by ten figures.
Dialog {
    id: comparison

    readonly property int rows: 12
    readonly property int rowHeight: 36
    readonly property int headHeight: 44
    readonly property int nameWidth: 74
    readonly property int columnWidth: 63
    readonly property var captions: ["Students", "Graded", "Above target", "On\ntarget", "Below target", "% on or above",
                                     "Mean current", "Mean target", "Mean\ngap", "Mean\ngap, PP"]

    title: "This class beside the others"
    note: "Gap is current grade less target. PP: pupil premium students only."
    cardWidth: Theme.contentWidth
    padding: Theme.margin

    Item {
        width: parent.width
        height: comparison.headHeight + comparison.rows * comparison.rowHeight

        Caption {
            x: Theme.smallGap
            height: comparison.headHeight
            text: "Class"
            font.pixelSize: Theme.tinyText
            strong: true
        }

        Repeater {
            model: comparison.captions

            Caption {
                required property int index
                required property string modelData

                x: comparison.nameWidth + index * width
                width: comparison.columnWidth
                height: comparison.headHeight
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: modelData
                font.pixelSize: Theme.tinyText
                strong: true
            }
        }

        Repeater {
            model: comparison.rows

            Rectangle {
                id: row

                required property int index

                y: comparison.headHeight + index * height
                width: parent.width
                height: comparison.rowHeight
                radius: Theme.smallRadius
                color: name.visible && index % 2 === 0 ? Theme.page : Theme.card

                Label {
                    id: name
                    objectName: "group" + (row.index + 1)
                    x: Theme.smallGap
                    width: comparison.nameWidth - x
                    height: row.height
                    strong: true
                }

                Repeater {
                    model: comparison.captions.length

                    Label {
                        required property int index

                        objectName: "data" + (row.index + 1) + "abcdefghij"[index]
                        x: comparison.nameWidth + index * width
                        width: comparison.columnWidth
                        height: row.height
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }

        EmptyNotice {
            glyph: "leaderboard"
            text: "No classes to compare"
            advice: "Classes appear here once they have students."
        }
    }

    actions: Button {
        objectName: "submithomework"
        text: "Close"
        glyph: "check"
        primary: true
    }
}
