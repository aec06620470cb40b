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
        lastUnit: 20
        // The axis fills the card, with room at its end for half a marker.
        axisScale: (Theme.contentWidth - Theme.mediumGap - Theme.compactHeight / 2 - axisX) / (lastUnit * axisUnit)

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
            id: tutee

            chart: cadrel
            markerMiddle: place.width / 2
            // Where the marker stands on the axis, as large as it is drawn there. The marker itself is drawn
            // unscaled over it, as a rounded shape shows seams when it is scaled.
            markers: Item {
                id: place
                objectName: "groupdata"

                property int picture: 1

                y: -height / 2
                width: marker.width / cadrel.axisScale
                height: marker.height / cadrel.axisScale
            }

            CoreMarker {
                id: marker
                x: Math.round(cadrel.xOf((place.x - cadrel.axisZero) / cadrel.axisUnit) - width / 2)
                y: (tutee.height - height) / 2
                visible: place.visible
                picture: place.picture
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
