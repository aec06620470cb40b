import QtQuick

// Text as high as its lines, with its middle on a fixed line. Its type shrinks to keep it within `room`.
Paragraph {
    id: fitted

    required property real middle
    required property real room
    property int largestText: Theme.bodyText

    y: middle - height / 2
    lineHeight: 1
    font.pixelSize: trial.fontInfo.pixelSize
    maximumLineCount: Math.max(1, trial.lineCount)

    // Only a text of fixed height can find the size that fits.
    Paragraph {
        id: trial
        height: fitted.room
        visible: false
        text: fitted.text
        strong: fitted.strong
        lineHeight: 1
        font.pixelSize: fitted.largestText
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: Theme.tinyText
    }
}
