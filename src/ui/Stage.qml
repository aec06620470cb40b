import QtQuick

// The display and its layers, from the bottom up. All that is named here outlives a visit.
Rectangle {
    id: stage

    readonly property Item belowOverlay: belowOverlay
    readonly property Item aboveOverlay: aboveOverlay
    property bool hasNotices: false

    width: Theme.displaySize
    height: Theme.displaySize
    color: Theme.page
    clip: true

    Rectangle {
        width: parent.width
        height: Theme.barHeight
        color: Theme.bar
    }

    Item {
        id: belowOverlay
        anchors.fill: parent
        enabled: !dimmer.blocking
    }

    Rectangle {
        id: dimmer
        objectName: "fadedbackground"

        property bool blocking: false

        anchors.fill: parent
        color: Theme.dimmer
        visible: false
    }

    Spinner {
        objectName: "loadingbar"
        anchors.centerIn: parent
        visible: false
    }

    Item {
        id: aboveOverlay
        anchors.fill: parent
    }

    // Built when the first of them is shown.
    Loader {
        active: stage.hasNotices

        sourceComponent: Item {
            NoticeDialog {
                objectName: "errorconnectionmessage"
                title: "No connection"
                message: "The school's service could not be reached. Check your connection, then try again."
                buttonName: "okbutton"
            }

            NoticeDialog {
                objectName: "availableondesktop"
                title: "Report requested"
                message: "The report has been requested from the school's service."
            }
        }
    }

    IconButton {
        objectName: "crashed"
        x: Theme.displaySize - Theme.margin - width
        y: (Theme.barHeight - height) / 2
        text: "Reload this screen"
        glyph: "refresh"
        onBar: true
    }

    TipView {}
}
