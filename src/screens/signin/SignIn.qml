import QtQuick
import Ui

ScreenLayout {
    id: screen

    // Set when the teacher first asks for each side form, and when the notice is first shown, which builds it.
    property bool hasCreateAccount: false
    property bool hasPasswordReminder: false
    property bool hasEmailNotice: false

    title: "Teacher's app"
    subtitle: "Groups, grades, seating and live feedback"

    Item {
        objectName: "world2"
        x: Theme.margin
        y: (Theme.barHeight - height) / 2
        width: Theme.controlHeight
        height: width

        Icon {
            objectName: "world"
            size: parent.width
            glyph: "public"
            color: Theme.barMuted
        }
    }

    AccountPanel {
        objectName: "loginmovie"
        x: -2
        glyph: "school"
        title: "Sign in"
        introduction: "Use your school's centre id and your own details."

        Field {
            objectName: "logincentreid"
            caption: "Centre id"
            defaultButton: signIn
        }

        Field {
            objectName: "loginuserid"
            caption: "User id"
            defaultButton: signIn
        }

        Field {
            objectName: "loginpassword"
            caption: "Password"
            echoMode: TextInput.Password
            defaultButton: signIn
        }

        buttons: [
            Button {
                id: signIn
                objectName: "loginbutton"
                width: parent.width
                text: "Sign in"
                glyph: "login"
                primary: true
            },
            Button {
                objectName: "needtocreatenew"
                width: (parent.width - parent.spacing) / 2
                text: "Create an account"
            },
            Button {
                objectName: "forgottenpassword"
                width: (parent.width - parent.spacing) / 2
                text: "Forgotten password"
            }
        ]
    }

    Loader {
        active: screen.hasCreateAccount

        sourceComponent: AccountPanel {
            objectName: "createnewmovie"
            x: Theme.displaySize
            glyph: "person_add"
            title: "Create an account"
            introduction: "Your password will be sent to you by e-mail."

            Field {
                objectName: "newcentreid"
                caption: "Centre id"
                defaultButton: create
            }

            Field {
                objectName: "newuserid"
                caption: "User id"
                defaultButton: create
            }

            Field {
                objectName: "newemail"
                caption: "E-mail address"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                defaultButton: create
            }

            buttons: [
                Button {
                    id: create
                    objectName: "createnewaccount"
                    width: parent.width
                    text: "Create account"
                    glyph: "check"
                    primary: true
                },
                Button {
                    objectName: "loginbackbutton"
                    width: parent.width
                    text: "Back to sign-in"
                    glyph: "arrow_back"
                }
            ]
        }
    }

    Loader {
        active: screen.hasPasswordReminder

        sourceComponent: AccountPanel {
            objectName: "passwordremindmovie"
            x: Theme.displaySize - 2
            glyph: "vpn_key"
            title: "Forgotten password"
            introduction: "Your password will be sent again to your account's e-mail address."

            Field {
                objectName: "newemail"
                caption: "E-mail address"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                defaultButton: resend
            }

            buttons: [
                Button {
                    id: resend
                    objectName: "createnewaccount"
                    width: parent.width
                    text: "Send my password"
                    glyph: "mail"
                    primary: true
                },
                Button {
                    objectName: "loginbackbutton"
                    width: parent.width
                    text: "Back to sign-in"
                    glyph: "arrow_back"
                }
            ]
        }
    }

    dialogs: Loader {
        active: screen.hasEmailNotice

        sourceComponent: NoticeDialog {
            objectName: "findpassword"
            title: "Check your e-mail"
            message: "Your password has been sent to your e-mail address. Sign in with it when it arrives."
        }
    }
}
