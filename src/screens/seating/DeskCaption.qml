import QtQuick
import Ui

// Says what a figure on a desk is.
Text {
    textFormat: Text.PlainText
    color: Theme.muted
    font: Theme.deskCaptionFont
}
