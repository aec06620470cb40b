import QtQuick
import Ui

ScreenLayout {
    BackButton { objectName: "shieldback" }

    Panel {
        id: rewards
        objectName: "rewards"

        readonly property real restingX: -3.6

        x: Theme.parked

        // Shifted because the panel rests at x -3.6.
        Item {
            x: -rewards.restingX

            BarTitle { objectName: "current" }
            BarSubtitle { text: "Reward shields" }

            Grid {
                id: grid
                x: Theme.margin
                y: Theme.barHeight + Theme.margin
                columns: 3
                spacing: Theme.gap

                Repeater {
                    model: [
                        { countName: "timetablecount", caption: "Timetable", glyph: "view_week" },
                        { countName: "homeworkcount", caption: "Homework", glyph: "assignment" },
                        { countName: "tutorrecordcount", caption: "Tutor record", glyph: "groups" },
                        { countName: "subjectrecordcount", caption: "Subject record", glyph: "menu_book" },
                        { countName: "revisioncardcount", caption: "Revision cards", glyph: "style" },
                        { countName: "targetcount", caption: "Targets", glyph: "flag" },
                        { countName: "websitecount", caption: "Websites", glyph: "public" },
                        { countName: "triumphcount", caption: "Triumphs", glyph: "emoji_events" },
                        { countName: "datecount", caption: "Dates", glyph: "event" }
                    ]

                    RewardTile {
                        width: (Theme.contentWidth - 2 * grid.spacing) / 3
                        height: Math.floor((Theme.displaySize - Theme.margin - grid.y - 2 * grid.spacing) / 3)
                    }
                }
            }
        }
    }
}
