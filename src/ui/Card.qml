import QtQuick

Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.color: Theme.edge
    border.width: Theme.line
}
