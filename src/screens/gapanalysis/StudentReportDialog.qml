import QtQuick
import Ui

// One student's report: two texts under each of three headings.
Dialog {
    titleName: "studentname"
    cardWidth: Theme.contentWidth

    component Section: Column {
        id: section

        required property string stem
        property alias heading: heading.text
        property alias ink: heading.color

        width: parent.width
        spacing: Theme.smallGap

        Label {
            id: heading
            strong: true
        }

        Row {
            spacing: Theme.gap

            Repeater {
                model: 2

                TextBox {
                    required property int index

                    objectName: section.stem + (index + 1)
                    width: (section.width - Theme.gap) / 2
                    lines: 4
                    readOnly: true
                }
            }
        }
    }

    Section {
        stem: "www"
        heading: "What went well"
        ink: Theme.greenInk
    }

    Section {
        stem: "ebi"
        heading: "Even better if"
        ink: Theme.amberInk
    }

    Section {
        stem: "ff"
        heading: "Feed forward"
        ink: Theme.accent
    }

    actions: Button {
        objectName: "submitdate"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
