import QtQuick

// One name and the start of its answer, in the colour of the answer's feeling. It starts hidden.
Item {
    id: row

    // The first row of a column carries its captions, so that an empty column has none.
    property alias headsColumn: captions.active
    readonly property int answerX: 120

    visible: false

    Loader {
        id: captions
        x: name.x
        y: -Theme.captionHeight
        active: false

        sourceComponent: Caption {
            text: "Name"

            Caption {
                x: row.answerX - name.x
                text: "Answer"
            }
        }
    }

    RowButton {
        objectName: "highlightstudent"
        anchors.fill: parent
        radius: Theme.smallRadius
        fill: Theme.ragFills[feeling.picture - 1]
        text: "Read the answer of " + name.text
    }

    Label {
        id: name
        objectName: "studentname"
        x: Theme.smallGap
        width: row.answerX - Theme.tinyGap - x
        height: parent.height
        color: Theme.ragInks[feeling.picture - 1]
        font.pixelSize: Theme.smallText
        strong: true
    }

    Label {
        id: answer
        objectName: "studentresponse"
        x: row.answerX
        width: (feeling.glyph ? feeling.x : row.width - Theme.smallGap) - x
        height: parent.height
        color: name.color
        font.pixelSize: Theme.smallText
    }

    // So that a student who has not answered yet stands out from one who answered with little.
    Label {
        anchors.fill: answer
        visible: !answer.text && name.text
        text: "No answer"
        color: Theme.muted
        font.pixelSize: Theme.smallText
        font.italic: true
    }

    Icon {
        id: feeling
        objectName: "deletestudenthighlight"

        property int picture: 1

        x: row.width - Theme.smallGap - width
        y: (row.height - height) / 2
        size: Theme.smallIcon
        glyph: Theme.ragIcons[picture - 1]
        color: name.color
    }
}
