import QtQuick
import Ui

ScreenLayout {
    id: screen

    // Set when a cell or the settings are first edited: the two editors are built only then.
    property bool hasCellEditor: false
    property bool hasSettingsEditor: false

    title: "Timetable"
    subtitle: "Changes are kept only when you save"

    BackButton { objectName: "timetableback" }

    // The rows are placed in measures of their own, which this enlarges to fill the display.
    Item {
        id: grid

        readonly property real middleOfRows: 234
        readonly property real topOfDayNames: 192

        x: Theme.displaySize / 2 - middleOfRows * scale
        y: Theme.barHeight + Theme.tinyGap - topOfDayNames * scale
        scale: 1.375
        transformOrigin: Item.TopLeft

        Repeater {
            model: 6

            PeriodRow {
                required property int index

                objectName: "period" + period
                period: index + 1
                zoom: grid.scale
                x: Theme.displaySize
            }
        }
    }

    QuickFillList {
        objectName: "schedulesublist"
        x: Theme.parked
    }

    Panel {
        objectName: "timetable"
        x: Theme.displaySize

        ActionBar {
            Button {
                objectName: "savesubjectprofile"
                text: "Save"
                glyph: "save"
                primary: true
            }

            Button {
                objectName: "settings1"
                text: "Settings"
                glyph: "tune"
            }
        }

        Row {
            x: Theme.displaySize - Theme.margin - width
            y: Theme.actionsY
            spacing: Theme.smallGap

            Choice {
                objectName: "weekclip1"
                text: "Week A"
            }

            Choice {
                objectName: "weekclip2"
                text: "Week B"
            }
        }
    }

    dialogs: [
        Loader {
            active: screen.hasCellEditor
            sourceComponent: CellDialog { objectName: "timetablemagnify" }
        },
        Loader {
            active: screen.hasSettingsEditor
            sourceComponent: SettingsDialog { objectName: "timetablesettings" }
        }
    ]
}
