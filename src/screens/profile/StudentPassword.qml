import QtQuick
import Ui

// The student's password, for reading out when it has been forgotten.
Column {
    Caption {
        height: Theme.captionHeight
        verticalAlignment: Text.AlignTop
        text: "Student's password"
    }

    Label {
        objectName: "userpassword"
        width: parent.width
        height: Theme.controlHeight
        font.pixelSize: Theme.largeText
        strong: true
    }
}
