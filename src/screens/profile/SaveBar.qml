import QtQuick
import Ui

// A record's save button.
Item {
    readonly property alias button: save
    property alias text: save.text

    objectName: "savesubjectprofile"
    width: save.width
    height: save.height

    Button {
        id: save
        objectName: "saveprofile"
        text: "Save"
        glyph: "save"
        primary: true
    }
}
