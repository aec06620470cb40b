import QtQuick

// One line of input under its caption. A restriction sets the hint, unless the layout gives one.
// With `readOnly` it only shows its text.
TextInput {
    id: control

    property string caption
    property string hint
    // The button that Enter presses.
    property Item defaultButton: null

    signal focusGained

    width: parent.width
    height: topPadding + Theme.controlHeight
    topPadding: caption ? Theme.captionHeight : 0
    leftPadding: Theme.mediumGap
    rightPadding: Theme.mediumGap
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    selectByMouse: true
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentInk
    font.family: Theme.typeface
    font.pixelSize: Theme.bodyText
    activeFocusOnTab: !readOnly
    activeFocusOnPress: !readOnly
    Accessible.name: caption
    Accessible.description: hint

    onFocusChanged: if (focus) focusGained()
    onAccepted: {
        if (defaultButton)
            defaultButton.activate()
    }

    HoverHandler {
        id: hover
        enabled: !control.readOnly
    }

    FieldFrame {
        z: -1
        y: control.topPadding
        width: control.width
        height: control.height - y
        color: control.readOnly ? Theme.page : Theme.card
        quiet: control.readOnly
        caption: control.caption
        hint: control.hint
        focused: control.activeFocus
        hovered: hover.hovered
        empty: control.length === 0 && !control.preeditText
    }
}
