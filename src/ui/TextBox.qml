import QtQuick

// Several lines of text that wrap and scroll, under a caption: an editor, or with `readOnly` a viewer.
// The text scrolls within the box's padding by whole lines, so that none runs over the frame or shows cut in half.
// It follows the cursor only while it has the keyboard: without it, the box shows the first lines of its text.
Item {
    id: box

    property alias caption: frame.caption
    property alias hint: frame.hint
    property alias text: input.text
    property alias readOnly: input.readOnly
    property alias font: input.font
    property int lines: 3
    readonly property Item input: input

    signal focusGained
    signal textEdited

    width: parent.width
    implicitHeight: frame.y + lines * view.pitch + 2 * Theme.mediumGap

    FontMetrics {
        id: metrics
        font: input.font
    }

    HoverHandler {
        id: hover
        enabled: !box.readOnly
    }

    FieldFrame {
        id: frame
        y: caption ? Theme.captionHeight : 0
        width: box.width
        height: box.height - y
        color: box.readOnly ? Theme.page : Theme.card
        multiline: true
        quiet: box.readOnly
        input: box.input
        focused: input.activeFocus
        hovered: hover.hovered
        empty: input.length === 0 && !input.preeditText

        Flickable {
            id: view

            // The lines of a text edit stand a whole number of pixels apart.
            readonly property real pitch: Math.ceil(metrics.lineSpacing)

            // Scrolls the least whole number of lines that brings the cursor into view.
            function reveal(cursor) {
                if (cursor.top < contentY)
                    contentY = Math.floor(cursor.top / pitch) * pitch
                else if (cursor.bottom > contentY + height)
                    contentY = Math.ceil((cursor.bottom - height) / pitch) * pitch
            }

            width: parent.width
            height: Math.max(1, Math.floor(parent.height / pitch)) * pitch
            contentHeight: input.height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            TextEdit {
                id: input
                width: frame.textWidth
                height: Math.max(implicitHeight, view.height)
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                activeFocusOnTab: !readOnly || view.interactive
                activeFocusOnPress: !readOnly
                selectByMouse: !readOnly
                color: Theme.ink
                selectionColor: Theme.accent
                selectedTextColor: Theme.accentInk
                font.family: Theme.typeface
                font.pixelSize: Theme.bodyText
                Accessible.role: Accessible.EditableText
                Accessible.name: box.caption
                Accessible.description: box.hint

                onCursorRectangleChanged: if (activeFocus) view.reveal(cursorRectangle)
                onFocusChanged: if (focus) box.focusGained()
                // The cursor keeps its place while the view goes back to the start.
                onActiveFocusChanged: {
                    if (activeFocus)
                        view.reveal(cursorRectangle)
                    else
                        view.contentY = 0
                }
                onTextChanged: {
                    if (activeFocus)
                        box.textEdited()
                    else
                        view.contentY = 0
                }
                Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    // In the padding at the right, beside the text.
    ScrollMark {
        view: view
        x: frame.width - width - 2 * Theme.thickLine
        y: frame.y + Theme.mediumGap + offset
    }
}
