import QtQuick
import QtQuick.Templates as T

// One line of input under its caption. A restriction sets the hint, unless the layout gives one.
// With `readOnly` it only shows its text.
T.TextField {
    id: control

    property string caption
    property string hint
    // The button that Enter presses.
    property Item defaultButton: null

    signal focusGained

    width: parent.width
    implicitHeight: topInset + Theme.controlHeight
    topInset: caption ? Theme.captionHeight : 0
    topPadding: topInset
    leftPadding: Theme.mediumGap
    rightPadding: Theme.mediumGap
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentInk
    font.family: Theme.typeface
    font.pixelSize: Theme.bodyText
    hoverEnabled: !readOnly
    activeFocusOnTab: !readOnly
    activeFocusOnPress: !readOnly
    Accessible.name: caption
    Accessible.description: hint

    onFocusChanged: if (focus) focusGained()
    onAccepted: {
        if (defaultButton) {
            defaultButton.forceActiveFocus()
            defaultButton.clicked()
        }
    }

    background: FieldFrame {
        color: control.readOnly ? Theme.page : Theme.card
        quiet: control.readOnly
        caption: control.caption
        hint: control.hint
        focused: control.activeFocus
        hovered: control.hovered
        empty: control.length === 0 && !control.preeditText
    }
}
