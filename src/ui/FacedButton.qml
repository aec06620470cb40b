import QtQuick

// A button whose icon is its face: an item with a name of its own, which shows and hides with the button.
Item {
    property alias name: button.objectName
    property alias faceName: face.objectName
    property alias text: button.text
    property alias glyph: face.glyph
    property alias primary: button.primary
    property alias shown: button.visible

    width: button.visible ? button.width : 0
    height: button.height

    Button {
        id: button
        glyph: " " // keeps room for the face
    }

    Icon {
        id: face
        x: button.padding
        anchors.verticalCenter: parent.verticalCenter
        color: button.ink
        visible: button.visible
    }
}
