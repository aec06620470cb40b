import QtQuick
import Ui

// Small print on a desk. There are hundreds, so it is lighter than a Label.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font: Theme.deskFont
}
