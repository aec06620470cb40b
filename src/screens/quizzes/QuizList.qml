import QtQuick
import Ui

ScreenLayout {
    title: "Quizzes"

    BackButton { objectName: "quizzesback" }

    AssessmentList {
        objectName: "quizzes"
        noun: "quiz"
        glyph: "quiz"
        openText: "Run"
        openGlyph: "play_arrow"
        emptyText: "No quizzes for this class yet"
        emptyAdvice: "Make a new quiz, then edit it to write its questions."
    }

    NextBar {}

    dialogs: [
        AssessmentEditor {
            id: editor
            objectName: "quiznew"
            title: "New quiz"
            note: "Edit the quiz afterwards to write its questions."

            Field {
                objectName: "quiztitle"
                caption: "Title"
                defaultButton: editor.saveButton
            }
        },
        QuizRunDialog { objectName: "quizquestionviewer" },
        AssessmentDeleteDialog {
            objectName: "quizdeletedeletemessage"
            noun: "quiz"
            question: "Its questions and the students' answers go with it."
        }
    ]
}
