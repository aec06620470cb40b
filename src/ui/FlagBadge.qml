import QtQuick

// One of a student's flags: EAL, SEN, FSM or PP.
Rectangle {
    property alias text: label.text

    width: label.implicitWidth + Theme.tinyGap
    height: Theme.gap
    radius: Theme.tinyGap
    color: Theme.bar

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.barInk
        font.pixelSize: Theme.tinyText
        strong: true
    }
}
