import QtQuick
import Ui

ScreenLayout {
    title: "Name spinner"
    subtitle: group

    BackButton { objectName: "shuffleback" }

    Item {
        id: column

        readonly property int globeSize: 480

        x: (Theme.displaySize - globeSize) / 2

        // Its position is the globe's centre, about which it turns.
        Item {
            objectName: "world"

            Rectangle {
                anchors.centerIn: parent
                width: column.globeSize
                height: width
                radius: width / 2
                color: Theme.accentFill
            }

            Icon {
                anchors.centerIn: parent
                size: column.globeSize
                glyph: "public"
                color: Theme.accent
            }

            Card {
                id: band
                anchors.centerIn: parent
                width: column.globeSize - 2 * Theme.margin
                height: 2 * Theme.badgeSize
                radius: height / 2
                antialiasing: true
            }

            // Until the first spin.
            Label {
                anchors.centerIn: parent
                visible: name.text === "" && name.opacity === 1 && !empty.visible
                text: "Press Spin to pick a student"
                color: Theme.muted
                font.pixelSize: Theme.largeText
            }

            Label {
                id: name
                objectName: "name1"
                anchors.centerIn: parent
                width: band.width - 2 * Theme.margin
                height: band.height
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.hugeText
                font.weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.bodyText
            }
        }
    }

    Label {
        id: empty
        objectName: "emptynotice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: spin.y - Theme.gap - height
        visible: false
        text: "No students on this register yet"
        color: Theme.muted
    }

    Button {
        id: spin
        objectName: "spinner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.actionsY - Theme.controlHeight - Theme.gap
        width: column.globeSize / 2
        height: Theme.controlHeight + Theme.gap
        opacity: 0
        text: "Spin"
        glyph: "autorenew"
        primary: true
    }
}
