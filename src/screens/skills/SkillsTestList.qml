import QtQuick
import Ui

ScreenLayout {
    title: "Skills tests"

    BackButton { objectName: "skillstestback" }

    AssessmentList {
        objectName: "skillstest"
        noun: "skills test"
        glyph: "traffic"
        openText: "Analysis"
        openGlyph: "bar_chart"
        emptyText: "No skills tests for this class yet"
        emptyAdvice: "List up to eight skills for the class to rate red, amber or green."
    }

    NextBar {}

    dialogs: [
        SkillSheetDialog { objectName: "skillsheet" },
        AnalysisDialog { objectName: "skillsheetanalysis" },
        RagRegisterDialog { objectName: "ragregister" },
        AssessmentDeleteDialog {
            objectName: "skillstestdeletemessage"
            noun: "skills test"
            question: "Its skills and the students' ratings go with it."
        }
    ]
}
