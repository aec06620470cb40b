import QtQuick
import Ui

// A target: an upright stroke, tall enough to show behind a grade in the same place. There is one on each row,
// so its measures are plain numbers: it is a marker's width, Theme.chartMarker, wide, and its stroke a thick
// line, Theme.thickLine, in the middle of that.
Item {
    y: -5.5
    width: 6
    height: 11

    Rectangle {
        x: 2
        width: 2
        height: 11
        color: Theme.ink
    }
}
