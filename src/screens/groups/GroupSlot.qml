import QtQuick
import Ui

// One group of the list. The tutor group's slot has names of its own, no class and no delete button.
Panel {
    id: slot

    property int row
    property bool isTutor: false
    readonly property real restingX: 7.15

    x: restingX + Theme.displaySize
    y: Theme.contentTop + Theme.controlHeight + Theme.gap + row * (height + Theme.mediumGap)
    width: Theme.displaySize - 2 * restingX
    height: 91
    visible: false

    RowButton {
        id: card
        objectName: slot.isTutor ? "tutor" : "subject"
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: parent.height
        text: "Open " + subject.text + " " + className.text
    }

    IconBadge {
        id: badge
        x: card.x + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        radius: width / 2
        glyph: slot.isTutor ? "groups" : "menu_book"
    }

    Column {
        anchors.left: badge.right
        anchors.right: buttons.left
        anchors.margins: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.tinyGap

        Label {
            id: subject
            objectName: "subjectname"
            width: parent.width
            text: slot.isTutor ? "TUTOR" : ""
            font.pixelSize: Theme.largeText
            strong: true
        }

        Label {
            id: className
            objectName: "classname"
            width: parent.width
            visible: !slot.isTutor
            color: Theme.muted
        }
    }

    Row {
        id: buttons
        anchors.right: card.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        IconButton {
            objectName: slot.isTutor ? "edittutor" : "editsubject"
            text: "Edit this group"
            glyph: "edit"
        }

        IconButton {
            objectName: "deletesubject"
            visible: !slot.isTutor
            text: "Delete this group"
            glyph: "delete"
        }
    }
}
