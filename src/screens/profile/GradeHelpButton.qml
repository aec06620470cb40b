import QtQuick
import Ui

Button {
    objectName: "websites"
    text: "Grades explained"
    glyph: "help_outline"
}
