import QtQuick
import Ui

// The skills of a test, each with its red, amber and green total on a button.
Dialog {
    titleName: "skillname"
    note: "Press a total to see who those students are."
    cardWidth: Theme.contentWidth

    Item {
        width: parent.width
        height: table.y + table.lines[table.lines.length - 1] + table.rowHeight / 2

        Item {
            id: table

            // The middle of each skill's row.
            readonly property var lines: [96.875, 157.875, 218.875, 279.875, 340.875, 401.875, 462.875, 525.875]
            readonly property int rowHeight: 60
            readonly property int columnWidth: 88
            readonly property int captionsY: lines[0] - rowHeight / 2 - Theme.compactHeight
            readonly property var colours: [
                { stem: "red", total: "atotal", caption: "Red" },
                { stem: "amber", total: "btotal", caption: "Amber" },
                { stem: "green", total: "ctotal", caption: "Green" }
            ]

            function columnX(colour) {
                return width - columnWidth - (colours.length - 1 - colour) * (columnWidth + Theme.smallGap)
            }

            y: -captionsY
            width: parent.width

            Caption {
                y: table.captionsY
                height: Theme.compactHeight
                text: "Skill"
                strong: true
            }

            Repeater {
                model: table.colours.length

                Caption {
                    required property int index

                    x: table.columnX(index)
                    y: table.captionsY
                    width: table.columnWidth
                    height: Theme.compactHeight
                    horizontalAlignment: Text.AlignHCenter
                    text: table.colours[index].caption
                    strong: true
                }
            }

            Repeater {
                model: table.lines.length

                Item {
                    id: row

                    required property int index
                    readonly property int number: index + 1
                    readonly property real middle: table.lines[index]

                    Rectangle {
                        y: Math.round(row.middle - table.rowHeight / 2)
                        width: table.width
                        height: Theme.line
                        color: Theme.edge
                        visible: skill.text !== ""
                    }

                    FittedText {
                        id: skill
                        objectName: "skill" + row.number
                        width: table.columnX(0) - Theme.gap
                        middle: row.middle
                        room: table.rowHeight - Theme.smallGap
                    }

                    Repeater {
                        model: table.colours.length

                        Item {
                            id: cell

                            required property int index
                            readonly property var colour: table.colours[index]

                            x: table.columnX(index)
                            y: Math.round(row.middle - height / 2)
                            width: table.columnWidth
                            height: Theme.controlHeight

                            RowButton {
                                objectName: cell.colour.stem + row.number
                                anchors.fill: parent
                                fill: Theme.ragFills[cell.index + 1]
                                text: "Students on " + cell.colour.stem + " for skill " + row.number
                            }

                            Label {
                                objectName: skill.objectName + cell.colour.total
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.ragInks[cell.index + 1]
                                font.pixelSize: Theme.largeText
                                strong: true
                            }
                        }
                    }
                }
            }
        }
    }

    actions: Button {
        objectName: "savesubject"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
