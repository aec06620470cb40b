import QtQuick

// The next-page arrow at the right of the bottom edge. It starts hidden.
Item {
    property alias buttonName: button.objectName

    objectName: "forward"
    x: Theme.displaySize - Theme.margin - width
    y: Theme.actionsY
    width: Theme.nextArrowWidth
    height: button.height
    visible: false
    enabled: opacity > 0

    Button {
        id: button
        objectName: "forwardbutton"
        width: parent.width
        text: "Next"
        glyph: "arrow_forward"
    }
}
