import QtQuick
import Ui

ScreenLayout {
    title: "Cadrel overview"
    subtitle: group

    // From one marker to the other. It waits out of view until its row needs it. There are two on each row, so
    // its measures are plain numbers: it starts a marker's width, Theme.chartMarker, long.
    component Bar: Rectangle {
        x: 3000
        y: -1.5
        width: 6
        height: 3
    }

    BackButton { objectName: "cadrelback" }

    CadrelChart {
        id: cadrel
        objectName: "cadrel"
        axisX: 316
        axisScale: 1.5
        lastUnit: 10
        markerMiddle: Theme.chartMarker / 2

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
