import QtQuick
import Ui

EntryList {
    noun: "target"
    cardStem: "smarttarget"
    glyph: "flag"
    ticks: true
    advice: "Add something for this student to work towards."

    heading: BarSubtitle {
        objectName: "targetsubjectname"
        detail: " targets"
    }

    back: Item {
        objectName: "backbutton2"
        width: Theme.barHeight
        height: Theme.barHeight

        BackButton { objectName: "back2" }
    }
}
