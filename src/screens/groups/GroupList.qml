import QtQuick
import Ui

ScreenLayout {
    id: screen

    // Each dialog but signing out is built when it is first wanted.
    property bool hasGroupDialogs: false
    property bool hasProfile: false
    property bool hasFact: false
    property bool hasStudentSearch: false

    title: "Your groups"
    subtitle: "Choose a group to open it"

    // Picture 1 signs out; picture 2, on later pages, turns back.
    Item {
        id: logout
        objectName: "logout"

        property int picture: 1

        width: Theme.barHeight
        height: Theme.barHeight
        visible: false
        enabled: opacity > 0

        BackButton {
            objectName: "logoutbutton"
            text: logout.picture === 1 ? "Sign out" : "Back"
            glyph: logout.picture === 1 ? "logout" : "arrow_back"
        }
    }

    // Shifted so that the profile button, at x -1, starts at the margin.
    Item {
        x: Theme.margin + 1
        y: Theme.contentTop

        Button {
            objectName: "edityourprofile"
            enabled: opacity > 0 && x > -width
            text: "Profile"
            glyph: "person"
        }

        Row {
            objectName: "editprofileextras"
            enabled: opacity > 0 && x > -width
            spacing: Theme.smallGap

            Button {
                objectName: "timetable"
                text: "Timetable"
                glyph: "calendar_view_week"
            }

            Button {
                objectName: "importantdates"
                text: "Dates"
                glyph: "event"
            }

            Button {
                objectName: "interestingfacts"
                text: "Did you know?"
                glyph: "lightbulb"
            }

            Button {
                objectName: "passwordfinder"
                text: "Passwords"
                glyph: "vpn_key"
            }
        }
    }

    GroupSlot {
        objectName: "tutor1"
        isTutor: true
    }

    Repeater {
        model: 5

        GroupSlot {
            required property int index

            objectName: "subject" + (index + 1)
            row: index
        }
    }

    Panel {
        id: addBar
        objectName: "addtolist"

        readonly property real restingX: 8

        x: restingX + Theme.displaySize
        y: Theme.actionsY - Theme.mediumGap - height
        width: Theme.displaySize - 2 * restingX
        height: Theme.controlHeight
        visible: false

        Button {
            id: add
            objectName: "addsubject"
            x: Theme.margin - parent.restingX
            width: addCaption.x - x + addCaption.width + padding
            primary: true
            Accessible.name: addCaption.text

            Icon {
                x: add.padding
                anchors.verticalCenter: parent.verticalCenter
                glyph: "add"
                color: add.ink
            }
        }

        Label {
            id: addCaption
            objectName: "addtolist"
            x: add.x + add.padding + Theme.icon + Theme.smallGap
            height: add.height
            color: add.ink
            strong: true
        }

        EmptyNotice {
            anchors.verticalCenterOffset: -Theme.contentHeight / 3
            glyph: "menu_book"
            text: "No subject groups yet"
            advice: "Add each class that you teach to the list."
        }
    }

    // The add bar slides with the slots, and stands on every page.
    PageLabel { list: addBar }
    NextBar {}

    dialogs: [
        Loader {
            active: screen.hasGroupDialogs

            sourceComponent: Item {
                GroupDialog {
                    objectName: "addnewsubject"
                    title: "Add a class"
                    note: "To go back without adding, leave a field empty."
                    buttonName: "subjectsubmit"
                    buttonText: "Done"
                }

                GroupDialog {
                    objectName: "editsubject"
                    title: "Edit this group"
                    note: "A group opens once its year group is set. Save to go back."
                }

                GroupDialog {
                    objectName: "edittutor"
                    title: "Edit your tutor group"
                    isSubjectFixed: true
                    note: "A group opens once its year group is set. Save to go back."
                }

                ConfirmDialog {
                    objectName: "deletemessage"
                    titleName: "deletetitle"
                    questionName: "deleteprompt"

                    Label {
                        objectName: "deletesubject"
                        width: parent.width
                        font.pixelSize: Theme.largeText
                        strong: true
                    }
                }
            }
        },
        ConfirmDialog {
            objectName: "logoutmessage"
            title: "Sign out"
            question: "Are you sure you want to sign out?"
            noText: "No, stay"
            yesText: "Yes, sign out"
            yesGlyph: "logout"
            destructive: false
        },
        Loader {
            active: screen.hasProfile
            sourceComponent: ProfileDialog { objectName: "editprofile" }
        },
        Loader {
            active: screen.hasFact
            sourceComponent: FactViewer { objectName: "factviewer" }
        },
        Loader {
            active: screen.hasStudentSearch

            sourceComponent: StudentSearchDialog {
                objectName: "findprofile"
                title: "Find a student's password"
            }
        }
    ]
}
