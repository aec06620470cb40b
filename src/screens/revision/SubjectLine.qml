import QtQuick
import Ui

// A panel's subtitle in the top bar: the subject, and what the panel shows.
BarSubtitle {
    id: line

    // Empty for the tutor group, as on the menu.
    property string className
    property string detail

    objectName: "revisionsubject"
    width: Math.min(implicitWidth, Theme.dialogWidth)

    BarSubtitle {
        x: line.width + Theme.tinyGap
        y: 0
        text: (line.className ? line.className + " " : "") + line.detail
    }
}
