import QtQuick
import Ui

// One of two choices. State picture 2 is the chosen one.
Button {
    property int picture: 1

    primary: picture === 2
    glyph: primary ? "radio_button_checked" : "radio_button_unchecked"
    Accessible.role: Accessible.RadioButton
    Accessible.checked: primary
}
