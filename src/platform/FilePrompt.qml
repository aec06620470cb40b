import QtQuick
import QtQuick.Dialogs

// Browsing the gallery, on a desktop.
Item {
    id: prompt

    property alias folder: dialog.currentFolder
    readonly property url file: dialog.selectedFile

    signal chosen
    signal cancelled
    signal failed

    function start() {
        dialog.open()
    }

    FileDialog {
        id: dialog
        title: "Choose a photo"
        nameFilters: ["Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)", "All files (*)"]
        onAccepted: prompt.chosen()
        onRejected: prompt.cancelled()
    }
}
