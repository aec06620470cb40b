import QtQuick

// Says that a list is empty, and what to do about it. It starts hidden.
Column {
    property alias glyph: icon.glyph
    property alias text: headline.text
    property alias advice: advice.text

    objectName: "emptynotice"
    anchors.centerIn: parent
    width: Theme.dialogWidth
    spacing: Theme.smallGap
    visible: false

    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.largeIcon
        color: Theme.fieldEdge
    }

    Paragraph {
        id: headline
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.largeText
        strong: true
    }

    Paragraph {
        id: advice
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
    }
}
