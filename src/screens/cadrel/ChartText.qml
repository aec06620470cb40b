import QtQuick
import Ui

// A text of a cadrel chart, in the chart's own small type.
TextLine {
    font: Theme.chartFont
}
