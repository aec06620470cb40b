import QtQuick
import Ui

Dialog {
    title: "Set homework"
    note: "Done with an empty task changes nothing."

    Row {
        spacing: Theme.smallGap

        Label {
            text: "Class"
            color: Theme.muted
        }

        Label {
            objectName: "homeworksubject"
            width: Theme.dialogWidth / 2
            strong: true
        }
    }

    TextBox {
        objectName: "homeworktask"
        caption: "Task"
        lines: 5
    }

    Row {
        spacing: Theme.gap

        Stepper {
            stem: "day"
            valueName: "homeworkday"
            caption: "Due day"
        }

        Stepper {
            stem: "month"
            valueName: "homeworkmonth"
            caption: "Due month"
        }
    }

    actions: Button {
        objectName: "submithomework"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
