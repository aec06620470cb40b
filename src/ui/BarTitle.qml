import QtQuick

Label {
    x: Theme.titleX
    y: Theme.barHeight / 2 - height + Theme.tinyGap
    width: Theme.displaySize - 2 * Theme.titleX
    color: Theme.barInk
    font.pixelSize: Theme.titleText
    font.weight: Font.Bold
    Accessible.role: Accessible.Heading
}
