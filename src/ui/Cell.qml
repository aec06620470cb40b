import QtQuick

// A small field of a grid, light enough to have by the hundred. Its column's caption gives the hint.
LineInput {
    id: cell

    property color fill: Theme.page

    signal focusGained

    restingAlignment: TextInput.AlignHCenter
    clip: contentWidth > width
    Accessible.role: Accessible.EditableText

    onFocusChanged: if (focus) focusGained()
    // Tabbing into a cell is for typing over it.
    onActiveFocusChanged: if (activeFocus) selectAll()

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
