pragma Singleton
import QtQuick

// The control whose tooltip is wanted; the stage shows it.
QtObject {
    property Item owner: null

    function offer(control, wanted) {
        if (wanted)
            owner = control
        else if (owner === control)
            owner = null
    }
}
