import QtQuick

// The next-page arrow at the right of the bottom edge. It starts hidden.
Item {
    property alias buttonName: button.objectName

    objectName: "forward"
    x: Theme.displaySize - Theme.margin - width
    y: Theme.actionsY
    width: button.width
    height: button.height
    visible: false
    enabled: opacity > 0

    Button {
        id: button
        objectName: "forwardbutton"
        text: "Next"
        glyph: "arrow_forward"
    }
}
