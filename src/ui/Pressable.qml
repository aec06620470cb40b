import QtQuick
import QtQuick.Templates as T

// The behaviour of everything that is pressed, without any look. Its `text` is its accessible name.
T.AbstractButton {
    id: control

    // Whether `text` is offered as a tooltip, for a control that does not show it.
    property bool hasTip: false
    property color focusColour: Theme.accent

    enabled: opacity > 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    // Two quick taps are two presses.
    onDoubleClicked: clicked()
    onHoveredChanged: Tips.offer(control, hasTip && hovered)
    onPressed: Tips.offer(control, false)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onVisualFocusChanged: KeyboardFocus.mark(control, visualFocus)
}
