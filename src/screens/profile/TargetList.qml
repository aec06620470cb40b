import QtQuick
import Ui

EntryList {
    noun: "target"
    cardStem: "smarttarget"
    glyph: "flag"
    ticks: true
    advice: "Add something for this student to work towards."

    heading: [
        BarSubtitle {
            id: subject
            objectName: "targetsubjectname"
            width: Math.min(implicitWidth, Theme.dialogWidth)
        },
        BarSubtitle {
            x: subject.x + subject.width
            text: " targets"
        }
    ]

    back: Item {
        objectName: "backbutton2"
        width: Theme.barHeight
        height: Theme.barHeight

        BackButton { objectName: "back2" }
    }
}
