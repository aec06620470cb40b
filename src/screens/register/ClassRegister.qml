import QtQuick
import Ui

ScreenLayout {
    id: screen

    // Set when a star is first pressed, which builds the star of the week.
    property bool hasStarOfTheWeek: false
    // Set when "Add a student" is first pressed, which builds the search.
    property bool hasStudentSearch: false

    title: "Class register"
    subtitle: group

    BackButton { objectName: "studentback" }

    Panel {
        id: register
        objectName: "progresstrackerhome"

        Item {
            id: list

            readonly property int rowsInColumn: 16

            x: Theme.margin
            y: Theme.contentTop
            width: Theme.contentWidth
            height: information.y - Theme.tinyGap - y

            Repeater {
                model: 2 * list.rowsInColumn

                RegisterRow {
                    required property int index

                    objectName: "student" + (index + 1)
                    x: index < list.rowsInColumn ? 0 : list.width - width
                    y: (index % list.rowsInColumn) * (height + Theme.tinyGap)
                    width: (list.width - Theme.gap) / 2
                    height: Theme.compactHeight
                }
            }

            EmptyNotice {
                glyph: "groups"
                text: "No students on this register yet"
                advice: "Add a student, or let them join as described below."
            }
        }

        Paragraph {
            id: information
            objectName: "registerinfo"
            x: Theme.margin
            y: Theme.contentBottom - height
            width: Theme.contentWidth
            height: Theme.badgeSize
            verticalAlignment: Text.AlignVCenter
            lineHeight: 1
            color: Theme.muted
            font.pixelSize: Theme.tinyText
        }

        ActionBar {
            Button {
                objectName: "addstudent"
                text: "Add a student"
                glyph: "person_add"
                primary: true
            }

            Button {
                objectName: "deleteselectedfromabove"
                text: "Remove marked"
                glyph: "delete"
                destructive: true
            }
        }
    }

    PageLabel { list: register }

    NextBar {
        objectName: "studentforward"
        buttonName: "studentforwardbutton"
    }

    dialogs: [
        Loader {
            active: screen.hasStarOfTheWeek

            sourceComponent: Dialog {
                objectName: "starweek"
                title: "Star of the week"
                note: "For showing to the class. The reasons are not saved."

                Row {
                    spacing: Theme.gap

                    IconBadge {
                        id: badge
                        glyph: "star"
                        color: Theme.amberFill
                        ink: Theme.amberInk
                    }

                    Label {
                        objectName: "studentname"
                        width: Theme.dialogWidth - 2 * Theme.padding - x
                        height: badge.height
                        font.pixelSize: Theme.titleText
                        strong: true
                    }
                }

                TextBox {
                    objectName: "reasons"
                    caption: "Reasons"
                    lines: 5
                }

                actions: Button {
                    objectName: "submitdate"
                    text: "Done"
                    glyph: "check"
                    primary: true
                }
            }
        },
        Loader {
            active: screen.hasStudentSearch

            sourceComponent: StudentSearchDialog {
                objectName: "addastudentregister"
                title: "Add a student"
                note: "Only students of this group's year can be added."
                adding: true
            }
        }
    ]
}
