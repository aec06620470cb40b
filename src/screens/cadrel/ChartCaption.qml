import QtQuick
import Ui

// A caption small enough for the chart's narrow columns.
ChartText {
    height: Theme.smallIcon
    color: Theme.muted
    font: Theme.chartCaptionFont
}
