import QtQuick
import Ui

// One student: a button as wide as the chart, with the name and flags on it. `markers` lie on the axis.
// There are 32, so what never changes is set in plain numbers: a row is the content's width, 752, and the
// chart's rowHeight, 19, high; the name stands a medium gap in and ends a tiny gap before the flags, which
// stand 33 apart from the chart's flagsX, 132.
Item {
    id: row

    required property int index
    required property CadrelChart chart
    property alias markers: axis.data

    // Built only once the student has the flag: most students have none.
    component Flag: Loader {
        id: flag

        y: 1
        visible: false
        active: visible

        sourceComponent: Component {
            FlagBadge { text: flag.objectName }
        }
    }

    objectName: "pupil" + (index + 1)
    y: chart.rowsY + index * chart.rowHeight
    width: 752
    height: 19

    Pressable {
        id: button
        objectName: "gotostudent"
        x: 4
        width: 744
        height: 19
        text: "Open " + name.text

        background: Rectangle {
            visible: button.hovered || button.down || row.index % 2 === 0
            color: button.down ? Theme.chartPressed : button.hovered ? Theme.chartHover : Theme.chartStripe
        }
    }

    ChartText {
        id: name
        objectName: "pupilname"
        x: 12
        width: 116
        height: 19
    }

    Flag { objectName: "EAL"; x: 132 }
    Flag { objectName: "SEN"; x: 165 }
    Flag { objectName: "FSM"; x: 198 }
    Flag { objectName: "PP"; x: 231 }

    // Its origin is at mid height, so that a marker is centred by its own height alone.
    Item {
        id: axis
        x: row.chart.markersX
        y: 9.5
        scale: row.chart.axisScale
    }
}
