import QtQuick

// One row of a CardList: a badge, its texts in a column, and `actions` at the right. It starts hidden.
Item {
    id: card

    required property int index
    property alias glyph: badge.glyph
    property alias fill: body.fill
    // Naming this button makes the whole card one; `openText` says what it does.
    property alias openName: body.objectName
    property alias openText: body.text
    property alias actions: actions.data
    default property alias texts: texts.data

    objectName: parent ? parent.stem + (index + 1) : ""
    y: parent ? index * parent.pitch : 0
    width: parent ? parent.width : 0
    height: parent ? parent.pitch - Theme.smallGap : 0
    visible: false

    RowButton {
        id: body
        anchors.fill: parent
        enabled: objectName !== ""
        Accessible.ignored: !enabled
    }

    IconBadge {
        id: badge
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.controlHeight
        radius: width / 2
        visible: glyph !== ""
    }

    Column {
        id: texts
        x: badge.visible ? badge.x + badge.width + Theme.gap : Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: actions.x - Theme.gap - x
        spacing: Theme.tinyGap
    }

    Row {
        id: actions
        x: card.width - Theme.mediumGap - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.tinyGap
    }
}
