import QtQuick

// A text box on the board. Once it is finished the ink shows its text.
FocusScope {
    id: note

    required property rect box
    required property real size
    required property color colour
    required property font font
    property bool open: true
    property alias text: input.text
    readonly property int maximumLength: 130

    signal edited

    x: box.x
    y: box.y
    width: box.width
    height: box.height
    clip: open
    enabled: open

    TextEdit {
        id: input

        // Takes back what has just been typed or pasted beyond the limit, never leaving half a character.
        function dropExcess() {
            const start = cursorPosition - (length - note.maximumLength)
            const splitsPair = start > 0 && text.codePointAt(start - 1) > 0xFFFF
            remove(splitsPair ? start - 1 : start, cursorPosition)
        }

        anchors.fill: parent
        visible: note.open
        focus: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignHCenter
        color: note.colour
        font.family: note.font.family
        font.hintingPreference: note.font.hintingPreference
        font.pixelSize: Math.max(1, Math.round(note.size))
        Accessible.role: Accessible.EditableText
        Accessible.name: "Text on the board"

        onTextChanged: {
            if (length > note.maximumLength)
                dropExcess()
            note.edited()
        }
    }
}
