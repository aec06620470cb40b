import QtQuick
import Ui

ScreenLayout {
    title: subjecttitle.text
    subtitle: "Useful websites"

    BackButton { objectName: "websiteback" }

    BoardPanel {
        objectName: "usefulwebsites"
        stem: "importantwebsite"
        emptyGlyph: "public"
        emptyText: "No websites for this subject yet"
        emptyAdvice: "Add one to share it with everyone who teaches it."
        addText: "Add a website"

        // The bar shows it, so that it stays in view while the list slides away for a dialog.
        Label {
            id: subjecttitle
            objectName: "subjecttitle"
            visible: false
        }

        card: ListCard {
            glyph: "open_in_new"
            openName: "gotolink"
            openText: "Open " + title.text + " in the browser"

            Label {
                id: title
                objectName: "importantsubject"
                width: parent.width
                strong: true
            }

            actions: [
                Row {
                    objectName: "targettick"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.tinyGap
                    visible: false

                    Icon {
                        glyph: "check"
                        size: Theme.smallIcon
                        color: Theme.greenInk
                    }

                    Caption {
                        text: "Reported"
                        color: Theme.greenInk
                    }
                },
                IconButton {
                    objectName: "reportwebsite"
                    text: "Report this website"
                    glyph: "flag"
                },
                IconButton {
                    objectName: "deletewebsite"
                    text: "Delete this website"
                    glyph: "delete"
                }
            ]
        }
    }

    NextBar {}

    dialogs: [
        Dialog {
            objectName: "websiteview"
            title: "Add a website"
            note: "Done with an empty title adds nothing."

            Field {
                objectName: "websitesubject"
                caption: "Title"
                defaultButton: done
            }

            Field {
                objectName: "websiteaddress"
                caption: "Address, starting with http:// or https://"
                inputMethodHints: Qt.ImhUrlCharactersOnly
                defaultButton: done
            }

            actions: Button {
                id: done
                objectName: "submitwebsite"
                text: "Done"
                glyph: "check"
                primary: true
            }
        },
        DeleteQuestion {
            objectName: "websitedeletemessage"
            title: "Delete this website?"
            question: "It will go for everyone who teaches this subject."
        }
    ]
}
