import QtQuick

// Stands in its parent's text while that is empty, in the same size: "Untitled quiz".
Label {
    property string noun

    visible: parent.text === ""
    text: "Untitled " + noun
    color: Theme.muted
    font.pixelSize: parent.font.pixelSize
}
