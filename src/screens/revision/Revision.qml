import QtQuick
import Drawing
import Ui

ScreenLayout {
    // Each view but the menu is built when it is first opened, with its dialogs.
    property bool hasCardList: false
    property bool hasDeck: false
    property bool hasMindMaps: false
    // Set once a map is opened or begun: the board and what rides on it are built only then.
    property bool hasBoard: false

    title: "Revision"

    BackButton { objectName: "revisionback" }

    Icon {
        objectName: "world"
        x: 370.55
        y: 737.2
        size: Theme.largeIcon
        glyph: "public"
        color: Theme.edge
    }

    RevisionMenu { objectName: "revisionmenu"; x: Theme.parked }

    Loader {
        active: hasCardList
        sourceComponent: CardListPanel { objectName: "revisioncardedit"; x: Theme.parked }
    }

    Loader {
        active: hasDeck
        sourceComponent: DeckCard { objectName: "revisioncard"; x: Theme.parked }
    }

    Loader {
        active: hasMindMaps
        sourceComponent: MindMapListPanel { objectName: "mindmapedit"; x: Theme.parked }
    }

    NextBar {
        objectName: "revisionforward"
        buttonName: "forwardbutton3"
    }

    Loader {
        active: hasBoard

        sourceComponent: Item {
            Board {
                id: board
                objectName: "img_mc"
            }

            // Rides on the board, in the board's coordinates.
            Item {
                // Where the board rests, so that the bar's line here is shortened as it will stand.
                readonly property real restingX: 0

                x: board.x
                y: board.y
                opacity: board.opacity

                BarSubtitle {
                    y: Theme.barHeight / 2 + Theme.smallGap - parent.y
                    visible: report.visible
                    text: group
                    detail: " · Mind map"
                }

                Panel {
                    id: report
                    objectName: "reportmindmap"
                    x: 420
                    width: Theme.displaySize - 420
                    height: Theme.controlHeight
                    visible: false

                    Button {
                        objectName: "reportmap"
                        x: parent.width - Theme.margin - width
                        width: Theme.displaySize - Theme.margin - board.toolsX
                        text: "Report this mind map"
                        glyph: "flag"
                    }
                }
            }

            Panel {
                id: savePanel
                objectName: "savepicture"

                readonly property int restingX: 30
                // The title under which the map is kept, once it is.
                property string savedTitle

                x: Theme.parked

                BarSubtitle {
                    objectName: "mapcaption"
                    x: Theme.titleX - savePanel.restingX
                    text: group
                    detail: savePanel.savedTitle ? " · Saved as " + savePanel.savedTitle : " · New mind map"
                }

                Button {
                    objectName: "savepicture"
                    x: board.toolsX - savePanel.restingX
                    y: Theme.actionsY
                    width: Theme.displaySize - Theme.margin - board.toolsX
                    text: "Save mind map"
                    glyph: "save"
                    primary: true
                }
            }
        }
    }

    dialogs: [
        Loader {
            active: hasCardList

            sourceComponent: Item {
                CardDialog {
                    objectName: "addrevision"
                    title: "Add a revision card"
                    saveName: "savesubject"
                }

                CardDialog {
                    objectName: "editrevision"
                    title: "Edit the revision card"
                    saveName: "saverevision"
                }

                ConfirmDialog {
                    objectName: "revisiondeletemessage"
                    title: "Delete this card?"
                    question: "It will be taken out of every deck, for good."

                    Row {
                        spacing: Theme.tinyGap

                        Caption { text: "Card" }
                        Caption { objectName: "targetnumber" }
                    }

                    Paragraph {
                        objectName: "targetdate"
                        maximumLineCount: 8
                        strong: true
                    }
                }
            }
        },
        Loader {
            active: hasMindMaps

            sourceComponent: Item {
                ConfirmDialog {
                    objectName: "mindmapdeletemessage"
                    title: "Delete this mind map?"
                    question: "Nobody will be able to open it again."

                    Paragraph {
                        objectName: "titletext"
                        maximumLineCount: 4
                        strong: true
                    }
                }

                NoticeDialog {
                    objectName: "mindmapnotsaved"
                    title: "Mind map not saved"
                    message: "The school's service did not take this mind map. "
                             + "Your drawing is still here, so you can save it again."
                    buttonName: "okbutton"
                }

                Dialog {
                    objectName: "mindmapsavemessage"
                    title: "Save the mind map"
                    note: "If left empty: Mind Map"

                    Field {
                        objectName: "titletext"
                        caption: "Title"
                        defaultButton: saveMap
                    }

                    actions: [
                        Button {
                            objectName: "nobutton"
                            text: "Not yet"
                        },
                        Button {
                            id: saveMap
                            objectName: "yesbutton"
                            text: "Save"
                            glyph: "save"
                            primary: true
                        }
                    ]
                }
            }
        }
    ]
}
