import QtQuick
import Ui

ScreenLayout {
    title: "Important dates"
    subtitle: "Only you see these"

    BackButton { objectName: "dateback" }

    BoardPanel {
        objectName: "datecard"
        stem: "importantdate"
        emptyGlyph: "event"
        emptyText: "No important dates yet"
        emptyAdvice: "Add the deadlines and evenings you must not miss."
        addText: "Add a date"

        card: DatedCard {
            glyph: "event"
            deleteText: "Delete this date"
        }
    }

    NextBar {}

    dialogs: [
        Dialog {
            objectName: "dateview"
            title: "Add a date"
            note: "Done with an empty event adds nothing."

            Field {
                objectName: "importantsubject"
                caption: "Event"
                defaultButton: done
            }

            Row {
                spacing: Theme.margin

                Stepper {
                    stem: "day"
                    valueName: "dateday"
                    caption: "Day"
                }

                Stepper {
                    stem: "month"
                    valueName: "datemonth"
                    caption: "Month"
                }

                Stepper {
                    stem: "year"
                    valueName: "dateyear"
                    caption: "Year"
                }
            }

            actions: Button {
                id: done
                objectName: "submitdate"
                text: "Done"
                glyph: "check"
                primary: true
            }
        },
        DeleteQuestion {
            objectName: "datedeletemessage"
            title: "Delete this date?"
            question: "It will be taken off your list."
        }
    ]
}
