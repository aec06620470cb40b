import QtQuick

// The rows of a paged list, one under the other, sharing the room between the top bar and the actions.
// Its delegate is a ListCard; the rows are named `stem` followed by their number.
Item {
    id: list

    required property string stem
    property int rows: 8
    property alias delegate: repeater.delegate
    readonly property int pitch: (height + Theme.smallGap) / rows

    x: Theme.margin
    y: Theme.contentTop
    width: Theme.contentWidth
    height: Theme.contentHeight - Theme.smallGap

    Repeater {
        id: repeater
        model: list.rows
    }
}
