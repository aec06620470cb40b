import QtQuick
import Ui

ScreenLayout {
    id: screen

    // Set when a report or a skill is first shown: most visits open neither viewer, so they are built then.
    property bool hasViewers: false

    // The report's close button takes the place of all that is written in the top bar.
    Item {
        opacity: 1 - closewindow.opacity

        BarTitle {
            objectName: "analysistitle"
            width: skillCount.x - Theme.gap - x
        }

        BarSubtitle { text: "Gap analysis for " + screen.group }

        Row {
            id: skillCount
            x: Theme.displaySize - Theme.titleX - width
            y: (Theme.barHeight - height) / 2
            spacing: Theme.tinyGap

            Caption {
                id: count
                objectName: "gapcounternumber"
                width: Math.min(implicitWidth, Theme.badgeSize)
                color: Theme.barMuted
            }

            Caption {
                text: count.text === "" ? "" : count.text === "1" ? "skill" : "skills"
                color: Theme.barMuted
            }
        }
    }

    BackButton { objectName: "gapback" }

    Panel {
        id: grid
        objectName: "gapanalysisoverview"

        // The numbers of the skills in view.
        property int firstSkill: 1
        property int lastSkill: 0

        MarkTable {
            x: Theme.margin
            y: Theme.contentTop
            width: Theme.contentWidth
            height: Theme.contentHeight
            firstSkill: grid.firstSkill

            EmptyNotice {
                id: noStudents
                glyph: "groups"
                text: "No students in this class yet"
                advice: "Add them in the class register, then enter their marks here."
            }

            Paragraph {
                anchors.centerIn: parent
                width: Theme.dialogWidth - 2 * Theme.padding
                visible: grid.lastSkill === 0 && !noStudents.visible
                horizontalAlignment: Text.AlignHCenter
                text: "This analysis has no skills yet.\nIts creator can add them from the list."
                color: Theme.muted
            }
        }

        ActionBar {
            id: actions

            Button {
                objectName: "savesubjectprofile"
                text: "Save"
                glyph: "save"
                primary: true
            }

            Button {
                objectName: "reportwhole"
                text: "Class report"
                glyph: "summarize"
            }

            Button {
                objectName: "reportprint"
                text: "Print"
                glyph: "print"
            }
        }

        Card {
            objectName: "skillcontrols"
            x: actions.x + actions.width + Theme.margin
            y: Theme.actionsY
            width: next.x - Theme.margin - x
            height: Theme.controlHeight

            IconButton {
                objectName: "skillback"
                text: "Previous skills"
                glyph: "chevron_left"
                ink: Theme.accent
            }

            Label {
                anchors.centerIn: parent
                text: grid.lastSkill > grid.firstSkill ? `Skills ${grid.firstSkill} to ${grid.lastSkill}`
                                                       : `Skill ${grid.firstSkill}`
            }

            Item {
                objectName: "skillforward"
                anchors.right: parent.right
                width: Theme.controlHeight
                height: width

                IconButton {
                    objectName: "forwardbutton"
                    text: "Next skills"
                    glyph: "chevron_right"
                    ink: Theme.accent
                }
            }
        }
    }

    NextBar {
        id: next
        opacity: 0
    }

    dialogs: [
        Loader {
            active: screen.hasViewers
            // By address, so that the viewers' layouts are not even read before they are needed.
            source: "GapViewers.qml"
        },
        Button {
            id: closewindow
            objectName: "closewindow"

            readonly property real shownX: 191.95
            readonly property real parkedX: 877.95
            property bool parked: true

            x: parked ? parkedX : shownX
            y: (Theme.barHeight - height) / 2
            width: Theme.displaySize - 2 * shownX
            opacity: 0
            text: "Close the class report"
            glyph: "close"
            focusColour: Theme.barInk
        },
        Rectangle {
            objectName: "webView"

            property bool loading: false

            y: 95
            width: Theme.displaySize
            height: Theme.displaySize - y
            color: Theme.page
            visible: false

            // Closes the narrow gap between the top bar and the report.
            Rectangle {
                y: Theme.barHeight - parent.y
                width: parent.width
                height: -y
                color: parent.color
            }

            Label {
                z: 1
                visible: parent.loading
                anchors.centerIn: parent
                text: "Loading the class report…"
                color: Theme.muted
            }
        }
    ]
}
