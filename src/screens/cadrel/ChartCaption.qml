import QtQuick
import Ui

// A caption small enough for the chart's narrow columns.
Caption {
    height: Theme.smallIcon
    font.pixelSize: Theme.tinyText
    strong: true
}
