import QtQuick

// The one line of text that the kit's fields and cells take input in. Text too long for it scrolls only while
// it has the keyboard: without it, the line shows the start of its text, whole. Text that fits stands as
// `restingAlignment` says.
TextInput {
    property int restingAlignment: TextInput.AlignLeft

    horizontalAlignment: contentWidth > width && !activeFocus ? TextInput.AlignLeft : restingAlignment
    verticalAlignment: TextInput.AlignVCenter
    autoScroll: activeFocus
    activeFocusOnTab: !readOnly
    activeFocusOnPress: !readOnly
    selectByMouse: true
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentInk
    font.family: Theme.typeface
    font.pixelSize: Theme.bodyText

    // Back to the start, and drawn there: turning scrolling off alone leaves the text where it stood.
    onActiveFocusChanged: if (!activeFocus) ensureVisible(0)
}
