import QtQuick

// The root of every screen's layout. Its children lie under the busy overlay, its `dialogs` above it.
Item {
    // The group in focus, as a subtitle: "MATHS 10A".
    property string group
    // Its subject alone, for what the subject's classes share: "MATHS".
    property string subject
    property alias title: title.text
    property alias subtitle: subtitle.text
    // What stays whole after the subtitle, where the two do not fit.
    property alias subtitleDetail: subtitle.detail
    property alias dialogs: dialogLayer.data
    readonly property Item dialogLayer: dialogLayer

    width: Theme.displaySize
    height: Theme.displaySize

    BarTitle { id: title }
    BarSubtitle {
        id: subtitle
        objectName: "subtitle"
    }
    Item { id: dialogLayer }
}
