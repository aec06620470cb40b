import QtQuick
import Ui

ScreenLayout {
    id: screen

    // Set when a test's sheet, or its analysis, is first opened: each is built only then.
    property bool hasSkillSheet: false
    property bool hasAnalysis: false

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
        Loader {
            active: screen.hasSkillSheet
            sourceComponent: SkillSheetDialog { objectName: "skillsheet" }
        },
        Loader {
            active: screen.hasAnalysis

            sourceComponent: Item {
                AnalysisDialog { objectName: "skillsheetanalysis" }
                RagRegisterDialog { objectName: "ragregister" }
            }
        },
        AssessmentDeleteDialog {
            objectName: "skillstestdeletemessage"
            noun: "skills test"
            question: "Its skills and the students' ratings go with it."
        }
    ]
}
