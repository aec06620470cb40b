import QtQuick
import Ui

// An event or a notice, over its date.
ListCard {
    property alias deleteText: remove.text

    Label {
        objectName: "importantsubject"
        width: parent.width
        strong: true
    }

    Caption {
        objectName: "feedfeed"
        width: parent.width
    }

    actions: IconButton {
        id: remove
        objectName: "deletefeed"
        glyph: "delete"
    }
}
