import QtQuick
import Ui

// Fourteen names with their cells under captioned columns, and the save button. Children lie on the card.
Panel {
    id: grid

    readonly property int rows: 14
    readonly property var numerals: ["i", "ii", "iii", "iv", "v", "vi", "vii", "viii"]

    property string nameCaption: "Student"
    property var captions: ["Aut 1", "Aut 2", "Spr 1", "Spr 2", "Sum 1", "Sum 2", "Target", "KS2"]
    property int captionSize: Theme.smallText
    property string hint: "Grades in capitals, such as 5B, C.4, A* or MER."
    property alias emptyText: empty.text
    property alias emptyAdvice: empty.advice

    // A line of controls above the card.
    property alias heading: heading.data
    property alias actions: actions.data
    default property alias content: extras.data

    // The card's own measures, by which its children place themselves.
    readonly property int captionsHeight: Theme.compactHeight + Theme.tinyGap
    property int rowsY: captionsHeight
    property int cellsX: 176
    property int columnPitch: 71
    readonly property int rowPitch: (card.height - rowsY - hintLine.height) / rows
    readonly property int cellWidth: columnPitch - Theme.tinyGap
    readonly property int cellHeight: rowPitch - Theme.tinyGap

    objectName: "performanceoverview"
    x: Theme.parked

    Item {
        id: heading
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        height: children.length > 0 ? Theme.controlHeight : 0
    }

    Card {
        id: card
        x: Theme.margin
        y: heading.y + (heading.height > 0 ? heading.height + Theme.smallGap : 0)
        width: Theme.contentWidth
        height: Theme.contentBottom - y

        Caption {
            x: Theme.mediumGap
            height: grid.captionsHeight
            text: grid.nameCaption
            font.pixelSize: grid.captionSize
            strong: true
        }

        Repeater {
            model: grid.captions

            Caption {
                required property int index
                required property string modelData

                x: grid.cellsX + index * grid.columnPitch + (grid.cellWidth - width) / 2
                height: grid.captionsHeight
                text: modelData
                font.pixelSize: grid.captionSize
                strong: true
            }
        }

        Item {
            id: extras
            anchors.fill: parent
        }

        Repeater {
            model: grid.rows

            Item {
                id: row

                required property int index

                y: grid.rowsY + index * grid.rowPitch

                Label {
                    id: name
                    objectName: "data" + (row.index + 1)
                    x: Theme.mediumGap
                    width: grid.cellsX - Theme.smallGap - x
                    height: grid.cellHeight
                }

                // The cells come and go with their name.
                Item {
                    x: grid.cellsX
                    visible: name.visible

                    Repeater {
                        model: grid.captions.length

                        Cell {
                            required property int index

                            objectName: name.objectName + grid.numerals[index]
                            x: index * grid.columnPitch
                            width: grid.cellWidth
                            height: grid.cellHeight
                            Accessible.name: name.text + ", " + grid.captions[index]
                        }
                    }
                }
            }
        }

        Caption {
            id: hintLine
            x: Theme.mediumGap
            y: parent.height - height
            height: Theme.margin
            visible: !empty.visible
            text: grid.hint + " Save before you leave this page."
            font.pixelSize: Theme.tinyText
        }

        EmptyNotice {
            id: empty
            glyph: "grid_on"
            text: "No students in this group yet"
            advice: "Add them in the class register."
        }
    }

    ActionBar {
        id: actions

        Item {
            objectName: "savesubjectprofile"
            width: save.width
            height: save.height

            Button {
                id: save
                objectName: "saveprofile"
                text: "Save"
                glyph: "save"
                primary: true
            }
        }
    }
}
