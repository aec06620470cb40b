import QtQuick
import Ui

// One text of a skill under its label. The app writes the label, so the two are named side by side.
Column {
    property alias labelName: label.objectName
    property alias fieldName: box.objectName
    property alias hint: box.hint

    Caption {
        id: label
        width: parent.width
        height: Theme.captionHeight
        verticalAlignment: Text.AlignTop
    }

    TextBox {
        id: box
        lines: 2

        Component.onCompleted: input.Accessible.name = Qt.binding(() => label.text)
    }
}
