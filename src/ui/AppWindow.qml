import QtQuick

// Keeps the square stage as large as the window allows.
Window {
    id: window

    readonly property Item stage: stage

    title: "Teacher's app"
    color: Theme.surround
    minimumWidth: Theme.displaySize / 2
    minimumHeight: Theme.displaySize / 2

    Stage {
        id: stage
        anchors.centerIn: parent
        scale: Math.min(window.width, window.height) / Theme.displaySize
    }
}
