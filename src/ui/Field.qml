import QtQuick

// One line of input under its caption. A restriction sets the hint, unless the layout gives one.
// With `readOnly` it only shows its text. Text longer than the box scrolls within the box's padding, so that it
// never runs over the frame, and the cursor at its end stands clear of the border. It scrolls only while it has
// the keyboard: without it, the field shows the start of its text, whole.
Item {
    id: control

    property alias caption: frame.caption
    property alias hint: frame.hint
    property alias text: input.text
    property alias readOnly: input.readOnly
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias maximumLength: input.maximumLength
    // Where text shorter than the box stands in it.
    property int horizontalAlignment: TextInput.AlignLeft
    property alias font: input.font
    // The button that Enter presses.
    property Item defaultButton: null
    readonly property Item input: input
    // What a layout puts in a field, such as a handler of its presses, goes in the text input.
    default property alias content: input.data

    signal focusGained
    signal textEdited

    function selectAll() {
        input.selectAll()
    }

    width: parent.width
    height: frame.y + Theme.controlHeight

    HoverHandler {
        id: hover
        enabled: !control.readOnly
    }

    FieldFrame {
        id: frame
        y: caption ? Theme.captionHeight : 0
        width: control.width
        height: control.height - y
        color: control.readOnly ? Theme.page : Theme.card
        quiet: control.readOnly
        input: control.input
        focused: input.activeFocus
        hovered: hover.hovered
        empty: input.length === 0 && !input.preeditText

        LineInput {
            id: input
            width: frame.textWidth
            height: parent.height
            restingAlignment: control.horizontalAlignment
            Accessible.name: control.caption
            Accessible.description: control.hint

            onFocusChanged: if (focus) control.focusGained()
            onTextEdited: control.textEdited()
            onAccepted: {
                if (control.defaultButton)
                    control.defaultButton.activate()
            }
        }
    }
}
