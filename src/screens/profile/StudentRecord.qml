import QtQuick
import Ui

ScreenLayout {
    id: screen

    readonly property int sectionHeight: 156
    readonly property real boxWidth: (Theme.contentWidth - 7 * Theme.gap) / 6

    component GradeBox: Field {
        height: Theme.captionHeight + Theme.controlHeight + Theme.gap
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: Theme.headingText
    }

    Item {
        objectName: "backbutton"
        width: Theme.barHeight
        height: Theme.barHeight

        BackButton { objectName: "back" }
    }

    Panel {
        objectName: "record"
        x: Theme.parked

        BarTitle { objectName: "recordfocusname" }
        BarSubtitle { objectName: "recordfocus" }

        Column {
            x: Theme.margin
            y: Theme.barHeight + Theme.margin
            width: Theme.contentWidth
            spacing: Theme.gap

            Item {
                width: parent.width
                height: years.height

                YearButtons {
                    id: years
                    x: -spacing / 2
                    width: parent.width + spacing
                }
            }

            Section {
                width: parent.width
                height: screen.sectionHeight
                title: "Term grades"
                note: "In capitals, such as 5B, B2, C.4, A* or MER"

                Row {
                    spacing: Theme.gap

                    Repeater {
                        model: ["Aut 1", "Aut 2", "Spr 1", "Spr 2", "Sum 1", "Sum 2"]

                        GradeBox {
                            required property string modelData

                            objectName: modelData.toLowerCase().replace(" ", "")
                            width: screen.boxWidth
                            caption: modelData
                            defaultButton: save.button
                        }
                    }
                }
            }

            Row {
                spacing: Theme.gap

                Section {
                    id: aims
                    width: (Theme.contentWidth - Theme.gap) / 2
                    height: screen.sectionHeight
                    title: "Target and baseline"
                    note: "Such as 5B or B2"

                    Row {
                        spacing: Theme.gap

                        GradeBox {
                            objectName: "target1"
                            width: screen.boxWidth
                            caption: "Target"
                            defaultButton: save.button
                        }

                        GradeBox {
                            objectName: "target2"
                            width: screen.boxWidth
                            caption: "KS2 average"
                            defaultButton: save.button
                        }
                    }
                }

                Section {
                    width: aims.width
                    height: screen.sectionHeight
                    title: "Account"

                    StudentPassword { width: parent.width }
                }
            }

            Row {
                spacing: Theme.gap

                SaveBar {
                    id: save
                    text: "Save this year"
                }

                Caption {
                    width: Theme.contentWidth - save.width - help.width - 2 * Theme.gap
                    height: save.height
                    text: "Save before you change year or leave this screen."
                }

                GradeHelpButton { id: help }
            }
        }

        ProfileMenu {
            choices: [
                { name: "targets", glyph: "flag", text: "Targets", description: "Set and tick off" },
                { name: "graph", glyph: "show_chart", text: "Graph", description: "Grades over time" },
                { name: "revision", glyph: "style", text: "Revision", description: "Cards and maps" },
                { name: "afl", glyph: "bolt", text: "Live feedback", description: "Pads and quizzes" }
            ]
        }
    }

    dialogs: GradeHelpDialog {}
}
