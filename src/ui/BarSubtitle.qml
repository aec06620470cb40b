import QtQuick

BarLine {
    y: Theme.barHeight / 2 + Theme.smallGap
    color: Theme.barMuted
    font.pixelSize: Theme.smallText
}
