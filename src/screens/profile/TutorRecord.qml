import QtQuick
import Ui

ScreenLayout {
    id: screen

    readonly property int sectionHeight: 136
    readonly property real boxWidth: (Theme.contentWidth - 7 * Theme.gap) / 6
    // The feed swings between x 10 and x 330 of its strip.
    readonly property int stripWidth: 340
    readonly property int feedStart: 10

    Item {
        objectName: "logout"
        width: Theme.barHeight
        height: Theme.barHeight

        BackButton { objectName: "logoutbutton" }
    }

    Panel {
        objectName: "tutorrecord"
        x: Theme.parked

        BarTitle { objectName: "recordfocusname" }
        BarSubtitle { text: "Tutor record" }

        Column {
            x: Theme.margin
            y: Theme.barHeight + Theme.margin
            spacing: Theme.gap

            Row {
                spacing: Theme.gap

                Section {
                    id: feedCard
                    width: screen.stripWidth + 2 * padding
                    height: screen.sectionHeight
                    title: "House feed"

                    Rectangle {
                        anchors.centerIn: parent
                        width: screen.stripWidth
                        height: Theme.badgeSize
                        radius: Theme.smallRadius
                        color: Theme.accentFill
                        clip: true

                        Label {
                            id: feed
                            objectName: "housefeed"
                            x: screen.feedStart
                            height: parent.height
                            elide: Text.ElideNone
                        }

                        Caption {
                            anchors.centerIn: parent
                            visible: feed.text === ""
                            text: "No notices yet"
                        }
                    }
                }

                Section {
                    width: Theme.contentWidth - Theme.gap - feedCard.width
                    height: screen.sectionHeight
                    title: "Account"

                    StudentPassword { width: parent.width }
                }
            }

            Section {
                width: Theme.contentWidth
                height: screen.sectionHeight + ambitions.height + Theme.gap
                title: "Attendance, sanctions and ambitions"

                Row {
                    id: figures
                    spacing: Theme.gap

                    Repeater {
                        model: ["Attendance", "Sanction 1", "Sanction 2", "Sanction 3", "Sanction 4", "Sanction 5"]

                        Field {
                            required property string modelData

                            objectName: modelData.toLowerCase().replace(" ", "")
                            width: screen.boxWidth
                            caption: modelData
                            defaultButton: save.button
                        }
                    }
                }

                TextBox {
                    id: ambitions
                    objectName: "ambitions"
                    y: figures.height + Theme.gap
                    caption: "Ambitions"
                    lines: 4
                }
            }

            SaveBar { id: save }
        }

        ProfileMenu {
            choices: [
                { name: "tutortarget", glyph: "flag", text: "Targets", description: "Set and tick off" },
                { name: "tutortriumph", glyph: "emoji_events", text: "Triumphs", description: "Proud moments" },
                { name: "tutoroverview", glyph: "grid_on", text: "Overview", description: "Every subject" },
                { name: "tutorshield", glyph: "shield", text: "Rewards", description: "Shields and points" }
            ]
        }
    }
}
