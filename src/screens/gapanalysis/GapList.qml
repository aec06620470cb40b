import QtQuick
import Ui

ScreenLayout {
    title: "Gap analyses"
    subtitle: group

    BackButton { objectName: "dateback" }

    Panel {
        objectName: "gapanalysis"

        CardList {
            stem: "importantdate"

            delegate: ListCard {
                glyph: "fact_check"

                Label {
                    objectName: "importantsubject"
                    width: parent.width
                    font.pixelSize: Theme.largeText
                    strong: true
                }

                Caption {
                    objectName: "importantcreator"
                    width: parent.width
                }

                actions: [
                    IconButton {
                        objectName: "editsubject"
                        text: "Edit the skills"
                        glyph: "edit"
                    },
                    IconButton {
                        objectName: "deletedate"
                        text: "Delete this analysis"
                        glyph: "delete"
                    },
                    Button {
                        objectName: "openforum"
                        text: "Analyse"
                        glyph: "grid_on"
                    }
                ]
            }

            EmptyNotice {
                glyph: "fact_check"
                text: "No gap analyses for this subject and year yet"
                advice: "Set out an assessment skill by skill, then enter the marks to see where the gaps are."
            }
        }

        ActionBar {
            Button {
                objectName: "addtolist"
                text: "New gap analysis"
                glyph: "add"
                primary: true
            }
        }
    }

    NextBar {}

    dialogs: [
        GapEditor { objectName: "gapanalysisview" },
        ConfirmDialog {
            objectName: "gapanalysisdeletemessage"
            title: "Delete this gap analysis?"
            question: "Its skills, and the marks of every class, will be lost."

            Paragraph {
                objectName: "titletext"
                maximumLineCount: 4
                font.pixelSize: Theme.largeText
                strong: true
            }
        }
    ]
}
