import QtQuick
import Ui

// The targets or the triumphs. The list's items and dialogs are named after `noun`.
ScreenLayout {
    id: screen

    required property string noun
    required property string cardStem
    required property string glyph
    property bool ticks: false
    property alias advice: empty.advice
    // What stands under the student's name.
    property alias heading: heading.data
    // The back control, which comes first in the keyboard's order, as on every screen.
    property alias back: back.data
    readonly property int viewerWidth: 600
    readonly property string capitalNoun: noun[0].toUpperCase() + noun.slice(1)

    Item { id: back }

    Panel {
        objectName: screen.noun + "s"

        BarTitle { objectName: "recordfocusname" }
        Item { id: heading }

        CardList {
            stem: screen.cardStem
            rows: 5

            delegate: EntryCard {
                noun: screen.noun
                badge: screen.glyph
                ticks: screen.ticks
            }
        }

        EmptyNotice {
            id: empty
            glyph: screen.glyph
            text: "No " + screen.noun + "s yet"
        }

        ActionBar {
            objectName: "addtolist"

            Button {
                objectName: "addsubject"
                text: "Add a " + screen.noun
                glyph: "add"
                primary: true
            }
        }

        PageLabel { objectName: "targetpage" }
    }

    NextBar {
        objectName: "forward2"
        buttonName: "forwardbutton2"
    }

    dialogs: [
        Dialog {
            objectName: "add" + screen.noun
            title: "Add a " + screen.noun
            note: "To cancel, leave the box empty and save."

            TextBox {
                objectName: screen.noun + "comment"
                caption: screen.capitalNoun
                lines: 6
            }

            actions: Button {
                objectName: "savesubject"
                text: "Save"
                glyph: "save"
                primary: true
            }
        },
        Dialog {
            objectName: screen.noun + "viewer"
            title: screen.capitalNoun
            cardWidth: screen.viewerWidth

            Caption {
                objectName: "targetdate"
                width: parent.width
            }

            TextBox {
                objectName: "targetcomment"
                readOnly: true
                font.pixelSize: Theme.headingText
                lines: 8
            }

            actions: Button {
                objectName: "savesubject"
                text: "Done"
                glyph: "check"
                primary: true
            }
        },
        ConfirmDialog {
            objectName: screen.noun + "deletemessage"
            title: "Delete a " + screen.noun
            question: "Are you sure you want to delete this " + screen.noun + "?"

            Row {
                width: parent.width
                spacing: Theme.tinyGap

                Label {
                    text: screen.capitalNoun
                    strong: true
                }

                Label {
                    objectName: "targetnumber"
                    strong: true
                }

                Label { text: "added on" }

                Label {
                    objectName: "targetdate"
                    width: parent.width - x
                }
            }
        }
    ]
}
