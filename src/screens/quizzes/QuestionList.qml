import QtQuick
import Ui

ScreenLayout {
    // The questions of the quiz of this title.
    BarTitle {
        id: quiz
        objectName: "quizname"

        Untitled {
            noun: "quiz"
            color: Theme.barMuted
            font: quiz.font
        }
    }

    BackButton { objectName: "quizquestionsback" }

    AssessmentList {
        objectName: "quizquestions"
        noun: "question"
        glyph: "help_outline"
        openText: "Edit"
        openGlyph: "edit"
        addName: "addtolistb"
        emptyText: "This quiz has no questions yet"
        emptyAdvice: "Each question has four answers for the class to choose from."
    }

    NextBar {}

    dialogs: [
        AssessmentEditor {
            objectName: "quizquestionnew"
            cardWidth: Theme.contentWidth

            TextBox {
                objectName: "question"
                caption: "Question"
            }

            Grid {
                id: answers
                width: parent.width
                columns: 2
                spacing: Theme.gap

                Repeater {
                    model: ["a", "b", "c", "d"]

                    TextBox {
                        required property string modelData

                        objectName: "answer" + modelData
                        width: (answers.width - answers.spacing) / 2
                        caption: "Answer " + modelData.toUpperCase()
                    }
                }
            }
        },
        AssessmentDeleteDialog {
            objectName: "quizqudeletedeletemessage"
            noun: "question"
            question: "Its answers and the students' choices go with it."
        }
    ]
}
