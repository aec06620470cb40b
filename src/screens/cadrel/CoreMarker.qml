import QtQuick
import Ui

// Which of maths and English stand at C or better: neither, English only, maths only, or both. There is one on
// each row, so its measures are plain numbers: it is Theme.compactHeight wide and Theme.gap high.
Rectangle {
    id: marker

    property int picture: 1

    y: -8
    width: 32
    height: 16
    radius: 8
    // Red for neither, amber for one, green for both.
    color: Theme.ragInks[[1, 2, 2, 3][picture - 1]]

    ChartText {
        anchors.centerIn: parent
        text: ["–", "E", "M", "ME"][marker.picture - 1]
        color: Theme.accentInk
        font: Theme.chartCaptionFont
    }
}
