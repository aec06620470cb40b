pragma Singleton
import QtQuick

// The one ring that marks the control that has the keyboard. It rides on that control, and belongs to the
// window, so that it outlasts every control that it marks.
QtObject {
    property Item ring: null
    readonly property Component ringType: FocusRing {}

    function mark(control, focused) {
        if (focused) {
            if (!ring)
                ring = ringType.createObject(control.Window.contentItem)
            ring.parent = control
            ring.border.color = control.focusColour
            ring.visible = true
        } else if (ring && ring.parent === control) {
            ring.visible = false
        }
    }
}
