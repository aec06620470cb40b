import QtQuick

// "Screen 1", along the bottom edge just before the next-page arrow: the one place of every list's page.
Label {
    objectName: "pagenumber"
    x: Theme.pageLabelRight - width
    y: Theme.actionsY
    height: Theme.controlHeight
    color: Theme.muted
}
