import QtQuick

// A line of the top bar's title. It moves with the panel that holds it, but shows only inside the title's place
// in the bar, right of the back arrow and left of the reload button, so that no slide carries it over either.
Item {
    id: line

    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property bool heading: false
    // What the line holds, such as the words that stand in for an empty title, is cut at the same edges.
    default property alias content: label.data

    // Where the line's parent stands on the display, followed through every move of the items above it.
    readonly property point origin: {
        let x = 0
        let y = 0
        for (let above = parent; above && above.parent && above.parent !== Window.contentItem; above = above.parent) {
            x += above.x
            y += above.y
        }
        return Qt.point(x, y)
    }

    x: Theme.titleX
    width: Theme.displaySize - 2 * Theme.titleX
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    // The place, which stands still on the display while the line moves in it. It is given as a child, since
    // the default property takes what the line holds.
    children: Item {
        id: place

        x: Theme.titleX - line.origin.x - line.x
        y: -line.origin.y - line.y
        width: Theme.displaySize - 2 * Theme.titleX
        height: Theme.barHeight
        clip: true

        Label {
            id: label
            x: -place.x
            y: -place.y
            width: line.width
            height: line.height
            Accessible.role: line.heading ? Accessible.Heading : Accessible.StaticText
        }
    }
}
