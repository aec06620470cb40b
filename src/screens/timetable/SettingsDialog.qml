import QtQuick
import Ui

Dialog {
    title: "Timetable settings"
    note: "Lessons that you hide are kept."

    // Entering the field selects its digit, since there is no room to type another beside it.
    component DigitField: Field {
        id: field

        maximumLength: 1
        inputMethodHints: Qt.ImhDigitsOnly
        onFocusGained: selectAll()

        // After the field has placed its cursor.
        TapHandler { onTapped: Qt.callLater(field.selectAll) }
    }

    DigitField {
        objectName: "noweeks"
        caption: "Weeks in the cycle (1 or 2)"
        defaultButton: ok
    }

    DigitField {
        objectName: "noperiods"
        caption: "Periods a day (3 to 6)"
        defaultButton: ok
    }

    Column {
        Caption {
            height: Theme.captionHeight
            verticalAlignment: Text.AlignTop
            text: "Saturday and Sunday"
        }

        Row {
            spacing: Theme.smallGap

            Choice {
                objectName: "weekend1"
                text: "Shown"
            }

            Choice {
                objectName: "weekend2"
                text: "Hidden"
            }
        }
    }

    actions: Button {
        id: ok
        objectName: "submitsettings"
        text: "OK"
        glyph: "check"
        primary: true
    }
}
