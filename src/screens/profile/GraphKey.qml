import QtQuick
import Ui

// Says what one kind of marker stands for.
Row {
    property alias ink: sample.color
    property alias sampleWidth: sample.width
    property alias sampleHeight: sample.height
    property alias text: caption.text

    spacing: Theme.smallGap

    Rectangle {
        id: sample
        anchors.verticalCenter: caption.verticalCenter
        width: Theme.margin
        radius: height / 2
    }

    Caption { id: caption }
}
