import QtQuick
import Ui

Dialog {
    title: "Your profile"
    note: "Centre id, user id and password must all be filled in."

    Field {
        objectName: "centreid"
        caption: "Centre id"
        defaultButton: save
    }

    Field {
        objectName: "userid"
        caption: "User id"
        defaultButton: save
    }

    Field {
        objectName: "updatepassword"
        caption: "Password"
        echoMode: TextInput.Password
        defaultButton: save
    }

    Field {
        objectName: "yeargroup"
        caption: "Year group"
        defaultButton: save
    }

    actions: Button {
        id: save
        objectName: "saveprofile"
        text: "Save"
        glyph: "check"
        primary: true
    }
}
