import QtQuick
import Ui

// A panel's subtitle in the top bar: the subject, and what the panel shows.
BarSubtitle {
    property alias detail: detail.text

    objectName: "revisionsubject"
    width: Math.min(implicitWidth, Theme.dialogWidth)

    BarSubtitle {
        id: detail
        x: parent.width + Theme.tinyGap
        y: 0
    }
}
