import QtQuick

// A line of the top bar's title. It moves with the panel that holds it, but shows only inside the title's place
// in the bar, right of the back arrow and left of the reload button, so that no slide carries it over either.
// A text too long for the place ends in "…" at the place's edge, wherever the line starts in it; each line is
// shortened where it rests, so a slide moves it as it is.
Item {
    id: line

    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property bool heading: false
    // Words after the text that say what the screen shows, such as " · Class mind maps" after the group: the
    // text gives way to them where both do not fit, down to a third of the line.
    property alias detail: detailLabel.text
    // The width that the next line of the bar wants after this one, such as the class after the subject: this
    // line gives way to it in the same way.
    property real followedBy: 0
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
    // The same across, once every panel above it rests: where it stops a slide, or `restingX` where an item
    // gives one.
    readonly property real restingOriginX: {
        let x = 0
        for (let above = parent; above && above.parent && above.parent !== Window.contentItem; above = above.parent) {
            if (above.restingX !== undefined)
                x += above.restingX
            else if (!(above instanceof Panel))
                x += above.x
        }
        return x
    }
    // From the line's left to the right end of the place, where the line rests.
    readonly property real room: Math.max(0, Theme.displaySize - Theme.titleX - restingOriginX - x)
    readonly property real shortest: room / 3
    readonly property real detailWidth: detail ? Math.min(detailNeeds.advanceWidth,
                                                          Math.max(shown - textNeeds.advanceWidth, shown - shortest))
                                               : 0
    // The width that the line shows: its own where it is given one, and never past the place.
    readonly property real shown: Math.min(width, room)
    // Where its words end, which a shortened text may leave short of its width: the next line starts there.
    readonly property real drawnWidth: detail ? detailLabel.x - label.x + detailLabel.drawnWidth : label.drawnWidth

    x: Theme.titleX
    width: followedBy > 0 ? Math.min(implicitWidth, Math.max(room - followedBy, shortest)) : room
    implicitWidth: textNeeds.advanceWidth + (detail ? detailNeeds.advanceWidth : 0)
    implicitHeight: label.implicitHeight

    // The widths that the text and the detail take whole. A text's own implicit width is not kept up to date
    // while the text is given no width.
    TextMetrics {
        id: textNeeds
        font: label.font
        text: label.text
    }
    TextMetrics {
        id: detailNeeds
        font: label.font
        text: line.detail
    }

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

            readonly property real drawnWidth: Math.min(width, contentWidth)

            x: -place.x
            y: -place.y
            width: line.detail ? Math.min(textNeeds.advanceWidth, line.shown - line.detailWidth) : line.shown
            height: line.height
            Accessible.role: line.heading ? Accessible.Heading : Accessible.StaticText
        }

        Label {
            id: detailLabel

            readonly property real drawnWidth: Math.min(width, contentWidth)

            x: label.x + label.drawnWidth
            y: label.y
            width: line.detailWidth
            height: line.height
            visible: text !== ""
            color: label.color
            font: label.font
            Accessible.role: Accessible.StaticText
        }
    }
}
