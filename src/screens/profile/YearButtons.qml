import QtQuick
import Ui

// The buttons of the years 7 to 13, each in the middle of a seventh of the width.
Item {
    id: buttons

    readonly property int firstYear: 7
    readonly property int years: 7
    // How much narrower than its seventh each button is.
    property int spacing: Theme.smallGap
    readonly property real pitch: width / years

    height: Theme.controlHeight

    Repeater {
        model: buttons.years

        Item {
            id: year

            required property int index
            readonly property bool chosen: highlight.picture === 2
            readonly property color ink: chosen ? Theme.accentInk : Theme.accent

            objectName: "yearselected" + (index + 1)
            x: Math.round(index * buttons.pitch + buttons.spacing / 2)
            width: Math.round(buttons.pitch - buttons.spacing)
            height: buttons.height

            Rectangle {
                id: highlight
                objectName: "graphyearselect"

                property int picture: 1

                anchors.fill: parent
                radius: Theme.radius
                color: Theme.shaded(year.chosen ? Theme.accent : Theme.accentFill, press)
            }

            Pressable {
                id: press
                objectName: "yearselect"
                anchors.fill: parent
                text: "Year " + name.text
                Accessible.checkable: true
                Accessible.checked: year.chosen
            }

            Row {
                anchors.centerIn: parent
                spacing: Theme.tinyGap

                Label {
                    text: "Year"
                    color: year.ink
                    strong: true
                    Accessible.ignored: true
                }

                Label {
                    id: name
                    objectName: "yearname"
                    text: buttons.firstYear + year.index
                    color: year.ink
                    strong: true
                    Accessible.ignored: true
                }
            }
        }
    }
}
