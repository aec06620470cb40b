import QtQuick
import Ui

// One of the three forms of the sign-in screen: a heading, fields, the service's message and buttons.
Panel {
    property alias glyph: badge.glyph
    property alias title: title.text
    property alias introduction: introduction.text
    property alias buttons: buttons.data
    default property alias fields: fields.data

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.barHeight / 2
        width: Theme.dialogWidth
        height: column.height + 2 * Theme.padding
        radius: Theme.largeRadius

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: Theme.gap

            Row {
                spacing: Theme.gap

                IconBadge { id: badge }

                Label {
                    id: title
                    height: badge.height
                    font.pixelSize: Theme.headingText
                    font.weight: Font.Bold
                }
            }

            Paragraph {
                id: introduction
                color: Theme.muted
            }

            Column {
                id: fields
                width: parent.width
                spacing: Theme.gap
            }

            Paragraph {
                objectName: "phpmessage"
                height: Math.max(implicitHeight, Theme.captionHeight)
                color: Theme.redInk
                strong: true
                Accessible.role: Accessible.AlertMessage
            }

            Flow {
                id: buttons
                width: parent.width
                spacing: Theme.smallGap
            }
        }
    }
}
