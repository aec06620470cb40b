import QtQuick
import Ui

// A card of a record: a heading with a note beside it, and its children below.
Card {
    id: section

    property alias title: title.text
    property alias note: note.text
    readonly property int padding: Theme.gap
    default property alias content: body.data

    Label {
        id: title
        x: section.padding
        y: section.padding
        font.pixelSize: Theme.largeText
        strong: true
    }

    Caption {
        id: note
        x: section.width - section.padding - width
        anchors.baseline: title.baseline
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: section.padding
        anchors.topMargin: title.y + title.height + Theme.mediumGap
    }
}
