import QtQuick
import Ui

// A marker, which is its child, and what it means.
Row {
    id: entry

    property alias text: meaning.text
    property real markerScale: 1
    default property alias marker: sample.data

    spacing: Theme.smallGap

    Item {
        width: sample.childrenRect.width * entry.markerScale
        height: meaning.height

        Item {
            id: sample
            y: parent.height / 2
            scale: entry.markerScale
        }
    }

    ChartCaption {
        id: meaning
        font: Theme.chartPlainCaptionFont
    }
}
