import QtQuick

BarLine {
    y: Theme.barHeight / 2 - height + Theme.tinyGap
    color: Theme.barInk
    font.pixelSize: Theme.titleText
    font.weight: Font.Bold
    heading: true
}
