import QtQuick
import Ui

// Four bars on a base line, for the shares of the answers A to D.
Dialog {
    id: graph

    // The height of a bar that stands for all the answers.
    readonly property real fullHeight: 360
    readonly property real baseLine: 465.1
    readonly property int axisWidth: 48
    readonly property int barWidth: 72

    title: "Share of the answers"

    Item {
        width: parent.width
        height: Theme.padding + graph.fullHeight + Theme.controlHeight

        Caption {
            text: "Students"
            strong: true
        }

        Caption {
            x: graph.axisWidth - Theme.smallGap - width
            y: Theme.padding + graph.fullHeight + Theme.smallGap
            height: Theme.compactHeight
            verticalAlignment: Text.AlignVCenter
            text: "Answer"
            strong: true
        }

        Item {
            id: plot
            x: graph.axisWidth
            y: Theme.padding + graph.fullHeight - graph.baseLine
            width: parent.width - x

            Repeater {
                model: [0, 25, 50, 75, 100]

                Rectangle {
                    id: gridLine

                    required property int modelData

                    y: graph.baseLine - graph.fullHeight * modelData / 100
                    width: plot.width
                    height: Theme.line
                    color: modelData === 0 ? Theme.fieldEdge : Theme.edge

                    Caption {
                        x: -Theme.smallGap - width
                        y: -height / 2
                        text: gridLine.modelData + "%"
                    }
                }
            }

            Repeater {
                model: ["A", "B", "C", "D"]

                Rectangle {
                    id: bar

                    required property int index
                    required property string modelData

                    objectName: "bar" + modelData.toLowerCase()
                    x: (index + 0.5) * plot.width / 4 - width / 2
                    y: graph.baseLine - height
                    width: graph.barWidth
                    color: Theme.accent

                    Rectangle {
                        anchors.fill: share
                        color: Theme.card
                    }

                    Label {
                        id: share
                        y: -Theme.tinyGap - height
                        width: bar.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Math.round(100 * bar.height / graph.fullHeight) + "%"
                        strong: true
                    }

                    Label {
                        y: bar.height + Theme.smallGap
                        width: bar.width
                        horizontalAlignment: Text.AlignHCenter
                        text: bar.modelData
                        font.pixelSize: Theme.titleText
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    actions: Button {
        objectName: "savesubject"
        text: "Close"
        glyph: "check"
        primary: true
    }
}
