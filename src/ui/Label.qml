import QtQuick

// One line of plain text, elided when it is given too little width. Every text of the app is one of these.
// Its `text` is kept whole, for the app to read and write; where the lines can show only the start of a long
// one, only that start is laid out, so that a row of a text of many thousand characters costs what one of a
// few hundred does and ends in "…" at the same place.
Item {
    id: label

    property string text
    property bool strong: false
    property alias color: shown.color
    property alias font: shown.font
    property alias horizontalAlignment: shown.horizontalAlignment
    property alias verticalAlignment: shown.verticalAlignment
    property alias wrapMode: shown.wrapMode
    property alias maximumLineCount: shown.maximumLineCount
    property alias elide: shown.elide
    property alias lineHeight: shown.lineHeight
    property alias fontSizeMode: shown.fontSizeMode
    property alias minimumPixelSize: shown.minimumPixelSize
    readonly property alias fontInfo: shown.fontInfo
    readonly property alias lineCount: shown.lineCount
    readonly property alias truncated: shown.truncated
    readonly property alias contentWidth: shown.contentWidth
    readonly property alias contentHeight: shown.contentHeight
    readonly property alias paintedWidth: shown.paintedWidth
    readonly property alias paintedHeight: shown.paintedHeight

    // Characters laid out for each line that can show: more than any line of the display holds where each takes
    // a pixel or more.
    readonly property int reach: 1000

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight
    baselineOffset: shown.baselineOffset
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: shown

        width: label.width
        height: label.height
        // A start cut short ends in "…", which the elision shows where it cuts the start, and which still
        // marks the cut where the start fits, as a text of marks that take no room may.
        text: {
            const whole = label.text
            const room = shown.maximumLineCount * label.reach
            if (shown.elide === Text.ElideNone || shown.maximumLineCount > 64 || whole.length <= room)
                return whole
            // Not between the two halves of a character.
            const high = whole.charCodeAt(room - 1)
            return whole.slice(0, high >= 0xD800 && high < 0xDC00 ? room - 1 : room) + "…"
        }
        textFormat: Text.PlainText
        color: Theme.ink
        font.family: Theme.typeface
        font.pixelSize: Theme.bodyText
        font.weight: label.strong ? Font.DemiBold : Font.Normal
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
