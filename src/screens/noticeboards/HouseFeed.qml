import QtQuick
import Ui

ScreenLayout {
    title: "House feed"
    subtitle: group

    BackButton { objectName: "feedback" }

    BoardPanel {
        objectName: "feedcard"
        stem: "importantfeed"
        emptyGlyph: "campaign"
        emptyText: "No notices yet"
        emptyAdvice: "Post one for your tutees to read."
        addText: "Post a notice"

        card: DatedCard {
            glyph: "campaign"
            deleteText: "Delete this notice"
        }
    }

    NextBar {}

    dialogs: [
        Dialog {
            objectName: "feedview"
            title: "Post a notice"

            TextBox {
                objectName: "titletext"
                caption: "Notice"
                lines: 4
            }

            actions: [
                Button {
                    objectName: "nobutton"
                    text: "Cancel"
                },
                Button {
                    objectName: "yesbutton"
                    text: "Post"
                    glyph: "send"
                    primary: true
                }
            ]
        },
        DeleteQuestion {
            objectName: "feeddeletemessage"
            title: "Delete this notice?"
            question: "Your tutees will no longer see it."
        }
    ]
}
