import QtQuick
import Ui

// The grade axis and the markers of the seven years.
Item {
    id: plot

    readonly property int years: 7
    readonly property int terms: 6
    readonly property int topValue: 10
    readonly property real yearWidth: width / years
    readonly property var letters: ["", "", "", "G", "F", "E", "D", "C", "B", "A", "A*"]

    // The markers are placed in a space of their own, which is enlarged to fill the plot.
    readonly property real zeroY: 522.85
    readonly property real pixelsPerPoint: 30
    readonly property int termMarkerHeight: 24
    readonly property real zoom: height / (topValue * pixelsPerPoint)

    // A marker has its value at its middle. One that is off the axis is not drawn.
    component Marker: Item {
        id: marker

        required property Item graph
        property alias ink: mark.color
        property alias thickness: mark.height
        readonly property real value: (graph.zeroY - y - height / 2) / graph.pixelsPerPoint

        y: graph.zeroY
        visible: false

        // Drawn at the display's own scale, as an enlarged curve would be jagged.
        Rectangle {
            id: mark
            x: (marker.width - width) / 2
            y: (marker.height - height) / 2
            width: marker.width * marker.graph.zoom
            scale: 1 / marker.graph.zoom
            radius: height / 2
            visible: marker.value > -0.01 && marker.value < marker.graph.topValue + 0.5
        }
    }

    Repeater {
        model: plot.years

        Rectangle {
            required property int index

            x: Math.round(index * plot.yearWidth)
            width: Math.round(plot.yearWidth)
            height: plot.height
            color: index % 2 ? Theme.card : Theme.page

            Repeater {
                model: ["Aut", "Spr", "Sum"]

                Caption {
                    required property int index
                    required property string modelData

                    x: (index + 0.5) * plot.yearWidth / 3 - width / 2
                    y: plot.height + Theme.smallGap
                    text: modelData
                    font.pixelSize: Theme.tinyText
                }
            }
        }
    }

    Caption {
        x: -Theme.badgeSize - Theme.smallGap
        y: plot.height + Theme.smallGap
        text: "Term"
        strong: true
    }

    Repeater {
        model: plot.topValue + 1

        Rectangle {
            required property int index

            y: Math.round(plot.height * (1 - index / plot.topValue))
            width: plot.width
            height: Theme.line
            color: index === 0 ? Theme.fieldEdge : Theme.edge

            Caption {
                x: -Theme.smallGap - width
                y: -height / 2
                text: index
            }

            Label {
                x: -Theme.badgeSize - Theme.smallGap
                y: -height / 2
                text: plot.letters[index]
                font.pixelSize: Theme.smallText
                strong: true
            }
        }
    }

    Item {
        id: space

        readonly property real yearWidth: width / plot.years

        y: plot.height - plot.zeroY * plot.zoom
        width: plot.width / plot.zoom
        scale: plot.zoom
        transformOrigin: Item.TopLeft

        Marker {
            objectName: "KS2result"
            graph: plot
            width: space.width
            thickness: Theme.thickLine
            ink: Theme.amberInk
        }

        Repeater {
            model: plot.years

            Marker {
                required property int index

                objectName: "year" + (index + 7) + "target"
                graph: plot
                x: index * space.yearWidth + Theme.line
                width: space.yearWidth - 2 * Theme.line
                thickness: Theme.tinyGap
                ink: Theme.greenInk
            }
        }

        Repeater {
            model: plot.years * plot.terms

            Marker {
                required property int index

                objectName: "year" + (Math.floor(index / plot.terms) + 7) + "i".repeat(index % plot.terms + 1)
                graph: plot
                x: (index + 0.5) * space.yearWidth / plot.terms - width / 2
                width: thickness / plot.zoom
                height: plot.termMarkerHeight
                thickness: Theme.mediumGap
                ink: Theme.accent
            }
        }
    }
}
