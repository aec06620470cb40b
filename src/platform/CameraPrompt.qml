import QtMultimedia
import QtQuick
import QtQuick.Controls.Basic

// The camera's own window: a viewfinder and a shutter. The photo goes into `folder`.
Item {
    id: prompt

    // A path, not an address: the capture would take an address as a name within the Pictures folder.
    property string folder
    property url file

    signal chosen
    signal cancelled
    signal failed

    function start() {
        if (devices.videoInputs.length === 0)
            return failed()
        finder.show()
        camera.start()
    }

    MediaDevices { id: devices }

    CaptureSession {
        videoOutput: view

        camera: Camera {
            id: camera
            onErrorOccurred: prompt.failed()
        }

        imageCapture: ImageCapture {
            id: capture
            onErrorOccurred: prompt.failed()
            onImageSaved: (requestId, path) => {
                prompt.file = "file://" + path
                prompt.chosen()
            }
        }
    }

    ApplicationWindow {
        id: finder
        title: "Take a photo"
        width: 640
        height: 540
        modality: Qt.ApplicationModal
        onClosing: prompt.cancelled()

        VideoOutput {
            id: view
            anchors.fill: parent
        }

        footer: DialogButtonBox {
            standardButtons: DialogButtonBox.Cancel
            onAccepted: capture.captureToFile(prompt.folder + "/photo.jpg")
            onRejected: prompt.cancelled()

            Button {
                text: "Take photo"
                enabled: capture.readyForCapture
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }
}
