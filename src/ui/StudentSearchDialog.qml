import QtQuick

// The search of student accounts. When `adding`, rows have an add button in place of the e-mail address.
Dialog {
    id: search

    property bool adding: false
    readonly property int rows: 7
    readonly property int rowHeight: Theme.controlHeight
    readonly property var columns: [
        { stem: "userid", caption: "User id", width: adding ? 220 : 150 },
        { stem: "password", caption: "Password", width: adding ? 150 : 110 },
        { stem: "year", caption: "Year", width: adding ? 70 : 50 },
        { stem: "lastlogin", caption: "Last log-in", width: adding ? 150 : 110 }
    ].concat(adding ? [] : [{ stem: "email", caption: "E-mail address", width: 268 }])

    cardWidth: Theme.contentWidth

    Row {
        spacing: Theme.smallGap

        Field {
            objectName: "userid"
            width: Theme.dialogWidth - Theme.padding
            caption: "Student's user id, or how it starts"
            defaultButton: find
        }

        Button {
            id: find
            objectName: "findprofile"
            anchors.bottom: parent.bottom
            text: "Find"
            glyph: "search"
            primary: true
        }
    }

    Item {
        width: parent.width
        height: table.height

        Repeater {
            model: search.rows

            Item {
                id: row

                required property int index

                y: Theme.compactHeight + index * search.rowHeight
                width: parent.width
                height: search.rowHeight

                Rectangle {
                    width: parent.width
                    height: Theme.line
                    visible: !notice.visible
                    color: Theme.edge
                }

                Button {
                    objectName: search.adding ? "add" + (row.index + 1) : ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: search.rowHeight - Theme.smallGap
                    visible: false
                    text: "Add"
                    glyph: "person_add"
                }
            }
        }

        EmptyNotice {
            id: notice
            anchors.verticalCenterOffset: Theme.compactHeight / 2
            glyph: "search"
            text: "No students to show"
            advice: "Type a user id, or how it starts, then press Find."
        }

        Row {
            id: table

            Repeater {
                model: search.columns

                Item {
                    id: column

                    required property var modelData

                    width: modelData.width
                    height: Theme.compactHeight + search.rows * search.rowHeight

                    Caption {
                        height: Theme.compactHeight
                        text: column.modelData.caption
                        strong: true
                    }

                    Repeater {
                        model: search.rows

                        Label {
                            required property int index

                            objectName: column.modelData.stem + (index + 1)
                            y: Theme.compactHeight + index * search.rowHeight
                            width: column.width - Theme.smallGap
                            height: search.rowHeight
                            strong: column.modelData.stem === "userid"
                        }
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: Theme.controlHeight

        Label {
            objectName: "message"
            width: back.x
            height: parent.height
            color: Theme.muted
        }

        Button {
            id: back
            objectName: "back"
            x: forward.x - Theme.smallGap - width
            text: "Previous"
            glyph: "arrow_back"
        }

        Button {
            id: forward
            objectName: "forward"
            anchors.right: parent.right
            text: "Next"
            glyph: "arrow_forward"
        }
    }

    actions: Button {
        objectName: "doneprofile"
        text: "Done"
        glyph: "check"
        primary: true
    }
}
