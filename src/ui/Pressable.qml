import QtQuick

// The behaviour of everything that is pressed, without any look. Its `text` is its accessible name. As with the
// standard controls, a press or Tab gives it the focus where it `takesFocus`, the `background` lies under all
// else, and the `contentItem` lies inside the `padding`.
Item {
    id: control

    property string text
    property Item background: null
    property Item contentItem: null
    property real padding: 0
    property bool takesFocus: true
    // Whether `text` is offered as a tooltip, for a control that does not show it.
    property bool hasTip: false
    property color focusColour: Theme.accent
    // Whether a press that moves on as a drag is still a click. A cover that only a tap may lift takes none.
    property bool clickedByDrag: true
    readonly property bool down: area.pressed
    // Only while a pointer hovers over it, and not while it is covered or disabled. A press that no move came
    // before, as a finger makes, is no hover.
    readonly property bool hovered: hover.hovered && enabled
    // Whether the focus came by the keyboard, and so is marked.
    readonly property bool visualFocus: activeFocus && !area.gaveFocus

    signal pressed
    signal clicked

    // Takes the focus as a press does, and is clicked: what Enter in a field does to its default button.
    function activate() {
        area.gaveFocus = true
        forceActiveFocus()
        clicked()
    }

    // Gives the keyboard that this control holds, or holds again once the dimmer lifts, to another, marked
    // as it was here.
    function passFocusTo(heir) {
        heir.takeFocus(area.gaveFocus)
        area.gaveFocus = false
    }

    function takeFocus(byPress) {
        area.gaveFocus = byPress
        forceActiveFocus(byPress ? Qt.MouseFocusReason : Qt.TabFocusReason)
    }

    function place(item, margin) {
        if (!item)
            return
        item.parent = control
        item.anchors.fill = control
        item.anchors.margins = margin
    }

    enabled: opacity > 0
    activeFocusOnTab: takesFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    onBackgroundChanged: {
        place(background, 0)
        if (background)
            background.z = -1
    }
    onContentItemChanged: place(contentItem, Qt.binding(() => control.padding))
    onHoveredChanged: Tips.offer(control, hasTip && hovered)
    onVisualFocusChanged: KeyboardFocus.mark(control, visualFocus)
    // The focus comes back as it went when it only went up to a scope, as it does while the dimmer covers the
    // control; the mark of a press ends when another item takes the focus.
    onActiveFocusChanged: {
        const taker = Window.activeFocusItem
        if (activeFocus || !taker)
            return
        for (let above = parent; above; above = above.parent) {
            if (above === taker)
                return
        }
        area.gaveFocus = false
    }
    Keys.onPressed: event => {
        if ([Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key) && !event.isAutoRepeat) {
            event.accepted = true
            clicked()
        }
    }

    HoverHandler {
        id: hover
    }

    MouseArea {
        id: area

        // Whether the control has the focus from a press.
        property bool gaveFocus: false
        property point pressedAt
        property bool dragged: false
        readonly property bool clicks: control.clickedByDrag || !dragged

        anchors.fill: parent

        onPositionChanged: mouse => {
            if (pressed && !dragged)
                dragged = Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) >= Qt.styleHints.startDragDistance
        }
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y)
            dragged = false
            Tips.offer(control, false)
            if (control.takesFocus) {
                gaveFocus = true
                control.forceActiveFocus(Qt.MouseFocusReason)
            }
            control.pressed()
        }
        onClicked: if (clicks) control.clicked()
        // Two quick taps are two presses.
        onDoubleClicked: if (clicks) control.clicked()
    }
}
