import QtQuick

// "Screen 1", along the bottom edge just before the next-page arrow: the one place of every list's page.
// A label that stands outside its list's panel names that panel as `list`, and shows as much as the panel shows
// of itself on the display: it leaves and comes with the list as the list slides, and never stands alone on a
// page that the list has left or not yet reached. A label within the panel moves with it.
Label {
    // The panel of the list, a sibling of the label.
    property Item list: null

    objectName: "pagenumber"
    x: Theme.pageLabelRight - width
    y: Theme.actionsY
    height: Theme.controlHeight
    color: Theme.muted
    opacity: {
        if (!list)
            return 1
        if (!list.visible || list.width <= 0)
            return 0
        const shown = Math.min(list.x + list.width, Theme.displaySize) - Math.max(list.x, 0)
        return list.opacity * Math.max(0, shown) / list.width
    }
}
