import QtQuick
import Ui

// The forms that a grade can take, and where each stands on the scale.
Dialog {
    id: help

    readonly property int kindWidth: 190

    objectName: "gradesdescribed"
    title: "Grades explained"
    note: "The graph leaves out a U on its own, and anything else that is not described here."
    cardWidth: Theme.contentWidth

    Paragraph { text: "Grades of every kind have a place on one scale, from 0 to 10." }

    Repeater {
        model: [
            ["Letters", "G is 3, and each letter is one more, up to A at 9. A* is 10."],
            ["Letters with 1, 2 or 3", "High, middle and low: B1 is 8.75, B2 is 8.5 and B3 is 8.25."],
            ["Letters with tenths", "The letter and so many tenths more: C.4 is 7.4."],
            ["Levels", "From 1C up to 9A: 5C is 5.2, 5B is 5.5 and 5A is 5.8."],
            ["Vocational grades", "PAS (pass) is 7, MER (merit) 8 and DIS (distinction) 9."],
            ["Ungraded", "U1 is 2.25, U2 is 1.5 and U3 is 0.75. U.0 to U.9 are 0."],
            ["Numbers", "From 0 to 10, such as 7 or 5.5, they stand for themselves."]
        ]

        Item {
            required property var modelData

            width: parent.width
            height: Theme.gap + meaning.height

            Rectangle {
                width: parent.width
                height: Theme.line
                color: Theme.edge
            }

            Label {
                y: Theme.gap
                text: modelData[0]
                strong: true
            }

            Paragraph {
                id: meaning
                x: help.kindWidth
                y: Theme.gap
                width: parent.width - x
                text: modelData[1]
            }
        }
    }

    actions: Button {
        objectName: "submitwebsite"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
