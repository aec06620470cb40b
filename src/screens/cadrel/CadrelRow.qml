import QtQuick
import Ui

// One student: a button as wide as the chart, with the name and flags on it. `markers` lie on the axis.
Item {
    id: row

    required property int index
    required property CadrelChart chart
    // How far right of its x a marker has its middle.
    required property real markerMiddle
    property alias markers: axis.data

    readonly property int flagPitch: 33

    // Built only once the student has the flag: most students have none.
    component Flag: Loader {
        id: flag

        y: Theme.line
        visible: false
        active: visible

        sourceComponent: Component {
            FlagBadge { text: flag.objectName }
        }
    }

    objectName: "pupil" + (index + 1)
    y: chart.rowsY + index * height
    width: Theme.contentWidth
    height: chart.rowHeight

    Pressable {
        id: button
        objectName: "gotostudent"
        x: Theme.tinyGap
        width: row.width - 2 * x
        height: row.height
        text: "Open " + name.text

        background: Rectangle {
            visible: button.hovered || button.down || row.index % 2 === 0
            color: button.down ? Theme.chartPressed : button.hovered ? Theme.chartHover : Theme.chartStripe
        }
    }

    ChartText {
        id: name
        objectName: "pupilname"
        x: Theme.mediumGap
        width: row.chart.flagsX - Theme.tinyGap - x
        height: row.height
    }

    Flag { objectName: "EAL"; x: row.chart.flagsX }
    Flag { objectName: "SEN"; x: row.chart.flagsX + row.flagPitch }
    Flag { objectName: "FSM"; x: row.chart.flagsX + 2 * row.flagPitch }
    Flag { objectName: "PP"; x: row.chart.flagsX + 3 * row.flagPitch }

    // Its origin is at mid height, so that a marker is centred by its own height alone.
    Item {
        id: axis
        x: row.chart.axisX - (row.chart.axisZero + row.markerMiddle) * scale
        y: row.height / 2
        scale: row.chart.axisScale
    }
}
