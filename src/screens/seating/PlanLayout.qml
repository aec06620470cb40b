import QtQuick
import Ui

// The top bar of both plans.
ScreenLayout {
    id: layout

    property alias heading: heading.text

    Panel {
        objectName: "hideheader"
        height: Theme.barHeight

        BarTitle { id: heading }
        BarSubtitle { text: layout.group }
    }

    Item {
        objectName: "seatinglogout"
        x: Theme.margin
        y: (Theme.barHeight - height) / 2
        width: back.width
        height: back.height

        BackButton {
            id: back
            objectName: "logoutbutton"
            x: 0
            y: 0
        }
    }
}
