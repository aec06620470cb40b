import QtQuick
import Ui

// A panel's subtitle in the top bar: the subject, the class, and what the panel shows. Where they do not fit,
// the subject gives way first and then the class, and what the panel shows stays whole.
BarSubtitle {
    id: line

    // Empty for the tutor group, as on the menu.
    property string className
    property string shows

    objectName: "revisionsubject"
    followedBy: rest.implicitWidth + Theme.tinyGap

    BarSubtitle {
        id: rest
        x: line.drawnWidth + Theme.tinyGap
        y: 0
        text: line.className
        detail: (line.className && line.shows ? " " : "") + line.shows
    }
}
