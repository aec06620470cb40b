import QtQuick

// Tells something and waits for OK.
Dialog {
    property alias message: message.text
    property alias buttonName: button.objectName

    Paragraph { id: message }

    actions: Button {
        id: button
        objectName: "yesbutton"
        text: "OK"
        glyph: "check"
        primary: true
    }
}
