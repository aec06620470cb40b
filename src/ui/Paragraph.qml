import QtQuick

// Plain text that wraps.
Label {
    width: parent.width
    wrapMode: Text.Wrap
    maximumLineCount: undefined
    verticalAlignment: Text.AlignTop
    lineHeight: 1.15
}
