import QtQuick
import Ui

// The students who have one colour for one skill.
Dialog {
    id: register

    property int picture: 1
    readonly property string colourName: ["", "red", "amber", "green"][picture - 1]
    readonly property int restingX: 12

    title: "Students on " + colourName
    cardWidth: Theme.contentWidth
    transform: Translate { x: -register.restingX }

    Paragraph {
        objectName: "skilltitle"
        maximumLineCount: 4
        font.pixelSize: Theme.largeText
    }

    Item {
        id: list

        readonly property int columns: 4
        readonly property int rowsInColumn: 8
        readonly property int pitch: Theme.controlHeight + Theme.tinyGap

        width: parent.width
        height: rowsInColumn * pitch

        Repeater {
            model: list.columns * list.rowsInColumn

            Item {
                required property int index

                objectName: "student" + (index + 1)
                x: Math.floor(index / list.rowsInColumn) * (width + Theme.smallGap)
                y: (index % list.rowsInColumn) * list.pitch
                width: (list.width + Theme.smallGap) / list.columns - Theme.smallGap
                height: Theme.controlHeight
                visible: false

                Rectangle {
                    id: highlight
                    objectName: "deletestudenthighlight"

                    property int picture: 1

                    anchors.fill: parent
                    radius: Theme.smallRadius
                    color: Theme.ragFills[picture - 1]
                }

                Label {
                    objectName: "studentresponse"
                    x: Theme.mediumGap
                    width: parent.width - 2 * x
                    height: parent.height
                    color: Theme.ragInks[highlight.picture - 1]
                }
            }
        }

        EmptyNotice {
            glyph: "groups"
            text: "Nobody is on " + register.colourName + " for this skill"
        }
    }

    actions: Button {
        objectName: "savesubject"
        text: "Back to the analysis"
        glyph: "arrow_back"
        primary: true
    }
}
