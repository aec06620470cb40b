import QtQuick

// A small field of a grid, light enough to have by the hundred. Its column's caption gives the hint.
// Text too long for it scrolls only while it has the keyboard: without it, the cell shows the start of its text.
TextInput {
    id: cell

    property color fill: Theme.page

    signal focusGained

    horizontalAlignment: contentWidth > width && !activeFocus ? TextInput.AlignLeft : TextInput.AlignHCenter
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
    clip: contentWidth > width
    Accessible.role: Accessible.EditableText

    onFocusChanged: if (focus) focusGained()
    // Tabbing into a cell is for typing over it. Without the keyboard, back to the start, and drawn there:
    // turning scrolling off alone leaves the text where it stood.
    onActiveFocusChanged: activeFocus ? selectAll() : ensureVisible(0)

    HoverHandler {
        id: hover
        enabled: !cell.readOnly
        cursorShape: Qt.IBeamCursor
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.smallRadius
        color: cell.fill
        border.color: cell.activeFocus ? Theme.accent : hover.hovered ? Theme.fieldEdge : Theme.edge
        border.width: cell.activeFocus ? Theme.thickLine : cell.readOnly ? 0 : Theme.line
    }
}
