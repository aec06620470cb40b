import QtQuick

// A card in the middle of a panel that starts parked: a title, its children in a column, and `actions`.
Panel {
    id: dialog

    property alias title: title.text
    // The instance name of the title, where the app writes it.
    property alias titleName: title.objectName
    // Small print beside the actions, such as how to cancel.
    property alias note: note.text
    property int cardWidth: Theme.dialogWidth
    property int padding: Theme.padding
    property alias spacing: body.spacing
    property alias actions: actions.data
    default property alias content: body.data
    // The highest that a card's top stands, clear of the recovery button, and the most that its body may take
    // for the card to stay centred on the display.
    readonly property int cardTop: Theme.barHeight - Theme.gap
    readonly property real bodyRoom: Theme.displaySize - 2 * cardTop - 2 * padding - title.height - foot.height
                                     - 2 * column.spacing

    x: Theme.parked

    Rectangle {
        id: card
        x: (Theme.displaySize - width) / 2
        // Centred, but clear of the recovery button in the top bar.
        y: Math.max(dialog.cardTop, Math.round((Theme.displaySize - height) / 2))
        width: dialog.cardWidth
        height: column.height + 2 * dialog.padding
        radius: Theme.largeRadius
        color: Theme.card
        border.color: Theme.edge
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        // What lies under the card gets neither presses nor hovering.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        Column {
            id: column
            x: dialog.padding
            y: dialog.padding
            width: card.width - 2 * dialog.padding
            spacing: Theme.gap

            Label {
                id: title
                width: parent.width
                font.pixelSize: Theme.headingText
                font.weight: Font.Bold
            }

            Column {
                id: body
                width: parent.width
                spacing: Theme.gap
            }

            Item {
                id: foot
                width: parent.width
                height: Theme.smallGap + Math.max(actions.height, note.height)

                Paragraph {
                    id: note
                    anchors.verticalCenter: actions.verticalCenter
                    width: parent.width - actions.width - Theme.gap
                    color: Theme.muted
                    font.pixelSize: Theme.smallText
                }

                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    spacing: Theme.smallGap
                }
            }
        }
    }
}
