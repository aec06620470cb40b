import QtQuick
import Ui

// A panel's subtitle in the top bar: the subject, and what the panel shows.
BarSubtitle {
    // Empty for the tutor group, as on the menu.
    property string className
    property string detail

    objectName: "revisionsubject"
    width: Math.min(implicitWidth, Theme.dialogWidth)

    BarSubtitle {
        x: parent.width + Theme.tinyGap
        y: 0
        text: (parent.className ? parent.className + " " : "") + parent.detail
    }
}
