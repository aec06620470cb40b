import QtQuick
import Ui

ScreenLayout {
    title: "Cadrel overview"
    subtitle: group

    // From one marker to the other. It waits out of view until its row needs it.
    component Bar: Rectangle {
        x: 3000
        y: -height / 2
        width: Theme.chartMarker
        height: 3
    }

    BackButton { objectName: "cadrelback" }

    CadrelChart {
        id: cadrel
        objectName: "cadrel"
        axisX: 316
        axisScale: 1.5
        lastUnit: 10

        ChartCaption {
            x: cadrel.axisX - Theme.mediumGap - width
            y: cadrel.topCaptionsY
            text: "Grade"
        }

        ChartCaption {
            x: cadrel.axisX - Theme.mediumGap - width
            y: cadrel.captionsY
            text: "Level"
        }

        Repeater {
            model: ["U", "", "", "G", "F", "E", "D", "C", "B", "A", "A*"]

            ChartCaption {
                required property int index
                required property string modelData

                x: cadrel.xOf(index) - width / 2
                y: cadrel.topCaptionsY
                text: modelData
            }
        }

        row: CadrelRow {
            chart: cadrel
            markerMiddle: Theme.chartMarker / 2
            markers: [
                Bar { objectName: "overline"; color: Theme.chartOver },
                Bar { objectName: "underline"; color: Theme.chartUnder },
                TargetMarker { objectName: "target" },
                GradeMarker { objectName: "over" },
                GradeMarker { objectName: "under"; below: true }
            ]
        }

        legend: [
            LegendEntry {
                text: "Target"
                markerScale: cadrel.axisScale
                TargetMarker {}
            },
            LegendEntry {
                text: "At or above target"
                markerScale: cadrel.axisScale
                GradeMarker {}
            },
            LegendEntry {
                text: "Below target"
                markerScale: cadrel.axisScale
                GradeMarker { below: true }
            }
        ]
    }
}
