import QtQuick
import Ui

// A target: an upright stroke, tall enough to show behind a grade in the same place.
Item {
    y: -height / 2
    width: Theme.chartMarker
    height: 11

    Rectangle {
        x: (parent.width - width) / 2
        width: Theme.thickLine
        height: parent.height
        color: Theme.ink
    }
}
