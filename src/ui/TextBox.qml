import QtQuick

// Several lines of text that wrap and scroll, under a caption: an editor, or with `readOnly` a viewer.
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
    implicitHeight: frame.y + lines * Math.ceil(metrics.lineSpacing) + 2 * Theme.mediumGap

    FontMetrics {
        id: metrics
        font: input.font
    }

    FieldFrame {
        id: frame
        y: caption ? Theme.captionHeight : 0
        width: box.width
        height: box.height - y
        color: box.readOnly ? Theme.page : Theme.card
        multiline: true
        focused: input.activeFocus
        hovered: hover.hovered && !box.readOnly
        empty: input.length === 0 && !input.preeditText
        quiet: box.readOnly

        HoverHandler { id: hover }
    }

    Flickable {
        id: view

        function reveal(cursor) {
            contentY = Math.max(Math.min(contentY, cursor.top), cursor.bottom - height)
        }

        anchors.fill: frame
        anchors.margins: Theme.thickLine
        contentHeight: input.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: input
            width: view.width
            height: Math.max(implicitHeight, view.height)
            padding: Theme.mediumGap - Theme.thickLine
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
            onTextChanged: {
                if (activeFocus)
                    box.textEdited()
                else
                    view.contentY = 0
            }
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
    }

    ScrollMark { view: view }
}
