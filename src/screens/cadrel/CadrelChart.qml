import QtQuick
import Ui

// The card of both cadrel overviews: a ruled axis under its captions, the rows on it, and a legend below.
// Children lie on the card.
Panel {
    id: chart

    readonly property int rows: 32
    readonly property int rowHeight: 19
    readonly property int rowsY: 44
    readonly property int captionsY: rowsY - rowHeight - Theme.thickLine
    readonly property int topCaptionsY: captionsY - Theme.gap
    readonly property int flagsX: 132

    // The axis as the app reckons it, and where and how large it is drawn on the card.
    readonly property real axisZero: 176.5
    readonly property real axisUnit: 27.175
    required property int axisX
    property real axisScale: 1
    required property int lastUnit

    property alias row: rowRepeater.delegate
    property alias legend: legend.data
    default property alias content: card.data

    function xOf(value) {
        return axisX + value * axisUnit * axisScale
    }

    x: Theme.parked

    Card {
        id: card
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        height: chart.rowsY + chart.rows * chart.rowHeight + Theme.smallGap
        // A value far past the end of the axis stays on the card.
        clip: true

        ChartCaption {
            x: Theme.mediumGap
            y: chart.captionsY
            text: "Student"
        }

        ChartCaption {
            x: chart.flagsX
            y: chart.captionsY
            text: "Flags"
        }

        Repeater {
            model: chart.lastUnit + 1

            Rectangle {
                required property int index

                x: Math.round(chart.xOf(index))
                y: chart.rowsY
                width: Theme.line
                height: empty.visible ? 0 : chart.rows * chart.rowHeight
                color: Theme.edge

                ChartCaption {
                    x: -width / 2
                    y: chart.captionsY - chart.rowsY
                    text: parent.index
                    font: Theme.chartPlainCaptionFont
                }
            }
        }

        Repeater {
            id: rowRepeater
            model: chart.rows
        }

        // Made only for a group without students.
        Loader {
            id: empty
            objectName: "emptynotice"
            anchors.centerIn: parent
            visible: false
            active: visible

            sourceComponent: Component {
                EmptyNotice {
                    visible: true
                    glyph: "groups"
                    text: "No students in this group yet"
                    advice: "Add them in the class register."
                }
            }
        }
    }

    Row {
        id: legend
        x: Theme.margin + Theme.mediumGap
        y: card.y + card.height + Theme.smallGap
        spacing: Theme.gap
    }

    ChartCaption {
        objectName: "overflownotice"
        x: card.x + card.width - width
        y: legend.y
        visible: false
        text: "Only the first " + chart.rows + " students are shown"
        color: Theme.amberInk
    }
}
