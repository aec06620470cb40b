import QtQuick
import Ui

ScreenLayout {
    BackButton { objectName: "backclassmenu" }

    Panel {
        objectName: "subjectname"
        height: Theme.barHeight

        BarTitle { objectName: "subjectname" }
    }

    Panel {
        objectName: "classmenu"

        BarSubtitle { objectName: "classy" }

        BarSubtitle {
            visible: houseFeed.visible
            text: "Your tutor group"
        }

        Grid {
            x: Theme.margin
            y: Theme.barHeight + Theme.margin
            columns: 3
            spacing: Theme.gap

            MenuTile {
                objectName: "myrevision"
                glyph: "list_alt"
                text: "Class register"
                description: "Students and their records"
            }

            Item {
                width: feedback.width
                height: feedback.height

                MenuTile {
                    id: feedback
                    objectName: "globalrevision"
                    glyph: "bolt"
                    text: "Live feedback"
                }

                Caption {
                    objectName: "afltext"
                    x: feedback.padding
                    y: feedback.height - feedback.padding - height
                    text: "Pads, quizzes and the forum"
                }
            }

            MenuTile {
                objectName: "classrevision"
                glyph: "style"
                text: "Revision"
                description: "Cards and mind maps"
            }

            MenuTile {
                objectName: "classoverview"
                glyph: "grid_on"
                text: "Class overview"
                description: houseFeed.visible ? "Sanctions and attendance" : "Every grade of the year"
            }

            MenuTile {
                objectName: "cadrel"
                glyph: "insights"
                text: "Cadrel overview"
                description: houseFeed.visible ? "Subjects at C or better" : "Current grade against target"
            }

            Item {
                objectName: "pobutton"
                width: comparison.width
                height: comparison.height
                visible: !houseFeed.visible

                MenuTile {
                    id: comparison
                    objectName: "comparison"
                    glyph: "leaderboard"
                    text: "Comparison"
                    description: "This class beside the others"
                }
            }

            MenuTile {
                id: houseFeed
                objectName: "housefeed"
                glyph: "campaign"
                text: "House feed"
                description: "Notices for your tutees"
            }

            MenuTile {
                objectName: "seatingplan"
                glyph: "chair"
                text: "Seating plan"
                description: "Desks, flags and colours"
            }

            MenuTile {
                objectName: "seatingplan2"
                glyph: "gavel"
                text: "Sanctions"
                description: "Count behaviour by desk"
            }

            MenuTile {
                objectName: "usefulwebsite"
                glyph: "public"
                text: "Useful websites"
                description: "Shared for this subject"
            }

            Row {
                objectName: "gradebutton"

                MenuTile {
                    objectName: "tasksetter"
                    glyph: "assignment"
                    text: "Set homework"
                    description: "One task and its due date"
                }
            }

            MenuTile {
                objectName: "gradeoverview"
                glyph: "grading"
                text: "Homework grades"
                description: "Marks by term"
            }
        }
    }

    dialogs: [
        HomeworkDialog { objectName: "homeworkview" },
        ComparisonDialog { objectName: "performancecomparison" }
    ]
}
