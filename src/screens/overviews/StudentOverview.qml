import QtQuick
import Ui

ScreenLayout {
    id: screen

    // Set when a subject is first added, which builds its dialog.
    property bool hasAddSubject: false

    title: "Student overview"
    subtitle: group

    BackButton { objectName: "poback" }

    OverviewGrid {
        nameCaption: "Subject"
        emptyText: "This student has no subjects yet"
        emptyAdvice: "Add the first one below."

        heading: [
            Label {
                objectName: "recordfocusname"
                width: ks2Caption.x - Theme.gap
                height: parent.height
                font.pixelSize: Theme.headingText
                strong: true
            },
            Caption {
                id: ks2Caption
                x: ks2.x - Theme.smallGap - width
                anchors.baseline: ks2.baseline
                text: ks2.text ? "KS2 average" : "No KS2 average"
            },
            Label {
                id: ks2
                objectName: "data15i"
                x: parent.width - Theme.mediumGap - width
                width: Math.min(implicitWidth, parent.width / 4)
                height: parent.height
                font.pixelSize: Theme.largeText
                strong: true
            }
        ]

        actions: Button {
            objectName: "addtolist"
            text: "Add a subject"
            glyph: "add"
        }
    }

    NextBar {}

    dialogs: Loader {
        active: screen.hasAddSubject

        sourceComponent: Dialog {
            objectName: "addnewsubject2"
            title: "Add a subject"
            note: "Leave both fields empty to cancel."

            Field {
                objectName: "subjectadd"
                caption: "Subject"
                defaultButton: submit
            }

            Field {
                objectName: "classadd"
                caption: "Class"
                defaultButton: submit
            }

            actions: Button {
                id: submit
                objectName: "subjectsubmit2"
                text: "Done"
                glyph: "check"
                primary: true
            }
        }
    }
}
