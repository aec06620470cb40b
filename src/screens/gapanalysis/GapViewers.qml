import QtQuick

// The two viewers of the gap grid, built when the first of them is shown.
Item {
    StudentReportDialog { objectName: "gapanalysisreport" }
    ObjectiveDialog { objectName: "objectivemessage" }
}
