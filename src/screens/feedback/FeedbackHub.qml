import QtQuick
import Ui

ScreenLayout {
    BackButton { objectName: "feedbackback" }

    Panel {
        objectName: "feedbackoption"

        BarTitle { text: "Live feedback" }

        BarSubtitle {
            id: subject
            objectName: "subjectname"
            followedBy: className.visible ? className.implicitWidth + Theme.tinyGap : 0
        }

        BarSubtitle {
            id: className
            objectName: "recordfocusname"
            x: subject.x + subject.drawnWidth + Theme.tinyGap
        }

        Column {
            x: Theme.margin
            y: Theme.barHeight + Theme.margin
            spacing: Theme.padding

            MenuSection {
                title: "Ask the class now"

                MenuTile {
                    objectName: "abcdpad"
                    glyph: "apps"
                    text: "ABCD pad"
                    description: "Everyone picks a letter"
                }

                MenuTile {
                    objectName: "writtenpad"
                    glyph: "edit_note"
                    text: "Written pad"
                    description: "Everyone writes an answer"
                }

                MenuTile {
                    objectName: "fastestfingerpad"
                    glyph: "touch_app"
                    text: "Fastest finger"
                    description: "The first to buzz wins"
                }
            }

            MenuSection {
                title: "Check their learning"

                MenuTile {
                    objectName: "quizpad"
                    glyph: "quiz"
                    text: "Quizzes"
                    description: "Prepared questions"
                }

                MenuTile {
                    objectName: "skillsfeedback"
                    glyph: "traffic"
                    text: "Skills tests"
                    description: "Red, amber or green"
                }

                MenuTile {
                    objectName: "gapfeedback"
                    glyph: "grid_on"
                    text: "Gap analysis"
                    description: "Test marks, skill by skill"
                }
            }

            MenuSection {
                title: "Get them talking"

                MenuTile {
                    objectName: "forumfeedback"
                    glyph: "forum"
                    text: "Class forum"
                    description: "Topics and their answers"
                }

                MenuTile {
                    objectName: "jumpto"
                    glyph: "casino"
                    text: "Name spinner"
                    description: "Pick a student at random"
                }
            }
        }
    }

    dialogs: [
        WaitingDialog { objectName: "waitingmessage" },
        FastestFingerDialog { objectName: "fastestfinger" }
    ]
}
