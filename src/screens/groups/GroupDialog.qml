import QtQuick
import Ui

// A group's subject, class and year group, for adding or editing it.
Dialog {
    property alias buttonName: save.objectName
    property alias buttonText: save.text
    // The tutor group's subject is shown, and never sent.
    property alias isSubjectFixed: subject.readOnly

    Field {
        id: subject
        objectName: "subjectadd"
        caption: "Subject"
        defaultButton: save
    }

    Field {
        objectName: "classadd"
        caption: "Class"
        defaultButton: save
    }

    Field {
        objectName: "yearadd"
        caption: "Year group (7 to 13)"
        defaultButton: save
    }

    actions: Button {
        id: save
        objectName: "savesubject"
        text: "Save"
        glyph: "check"
        primary: true
    }
}
