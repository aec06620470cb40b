import QtQuick
import Ui

ScreenLayout {
    title: "Cadrel overview"
    subtitle: group

    BackButton { objectName: "cadreltutorback" }

    CadrelChart {
        id: cadrel

        readonly property int countsX: 256
        readonly property int countWidth: 40

        objectName: "cadreltutor"
        axisX: 354
        lastUnit: 14

        Repeater {
            model: ["C or\nbetter", "Out\nof"]

            ChartCaption {
                required property int index
                required property string modelData

                x: cadrel.countsX + index * cadrel.countWidth
                y: cadrel.topCaptionsY
                width: cadrel.countWidth
                height: cadrel.rowsY - y
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                text: modelData
            }
        }

        ChartCaption {
            x: cadrel.xOf(cadrel.lastUnit / 2) - width / 2
            y: cadrel.topCaptionsY
            text: "Subjects at grade C or better"
        }

        row: CadrelRow {
            chart: cadrel
            markerMiddle: marker.width / 2
            markers: CoreMarker {
                id: marker
                objectName: "groupdata"
            }

            ChartText {
                objectName: "greaterthanC"
                x: cadrel.countsX
                width: cadrel.countWidth
                height: cadrel.rowHeight
                horizontalAlignment: Text.AlignHCenter
                font: Theme.chartStrongFont
            }

            ChartText {
                objectName: "totalcount"
                x: cadrel.countsX + cadrel.countWidth
                width: cadrel.countWidth
                height: cadrel.rowHeight
                horizontalAlignment: Text.AlignHCenter
                color: Theme.muted
            }
        }

        legend: [
            ChartCaption { text: "C or better in:" },
            Repeater {
                model: ["Neither", "English only", "Maths only", "Both"]

                LegendEntry {
                    id: entry

                    required property int index
                    required property string modelData

                    text: modelData
                    CoreMarker { picture: entry.index + 1 }
                }
            }
        ]
    }
}
