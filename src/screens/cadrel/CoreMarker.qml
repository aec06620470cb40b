import QtQuick
import Ui

// Which of maths and English stand at C or better: neither, English only, maths only, or both.
Rectangle {
    id: marker

    property int picture: 1
    readonly property int rag: [1, 2, 2, 3][picture - 1]

    y: -height / 2
    width: Theme.compactHeight
    height: Theme.gap
    radius: height / 2
    color: Theme.ragInks[rag]

    ChartText {
        anchors.centerIn: parent
        text: ["–", "E", "M", "ME"][marker.picture - 1]
        color: Theme.accentInk
        font: Theme.chartCaptionFont
    }
}
