import QtQuick
import Drawing.Painted
import Ui

// The drawing board: the paper at the left, the slider above it, the tools at the right.
// Its picture is made of the painted items alone.
Panel {
    id: board

    readonly property int paperWidth: 430
    readonly property int paperHeight: 666
    // A photo overhangs the paper, and the tools keep clear of it.
    readonly property int toolsX: 462
    readonly property rect extent: Qt.rect(0, -Theme.compactHeight, width, height + Theme.compactHeight)

    readonly property DryInk dryInk: dryInk
    readonly property WetInk wetInk: wetInk
    readonly property Item itemLayer: itemLayer
    readonly property Component noteEditor: NoteEditor {}

    signal paperPressed
    signal toolsPressed

    x: Theme.parked
    height: 680

    Item {
        y: board.extent.y
        width: board.extent.width
        height: board.extent.height
        clip: true

        Item {
            y: -parent.y
            width: board.width
            height: board.height

            PaperStack {
                objectName: "paper"
                width: board.paperWidth
                height: board.paperHeight
            }

            Artwork {
                objectName: "canvas2"
                x: shape.x + (shape.width - width) / 2
                y: shape.y + (shape.height - height) / 2
                width: Math.ceil(Math.abs(shape.width)) + Theme.smallGap
                height: Math.ceil(Math.abs(shape.height)) + Theme.smallGap
                visible: false
                kind: Artwork.Arm
                ink: Theme.compassArm
                shape: instruments.arm
            }

            Item {
                objectName: "container"
                width: board.paperWidth
                height: board.paperHeight

                Item {
                    objectName: "photoHolder"
                    anchors.fill: parent

                    Picture { objectName: "photo" }
                }

                Item {
                    id: stamp
                    objectName: "stamp"
                    x: 250
                    y: 300
                    width: 240
                    height: 76
                    rotation: -60
                    visible: false
                    transform: Translate { x: -stamp.width / 2; y: -stamp.height / 2 }

                    TurnedArtwork {
                        kind: Artwork.Stamp
                        text: "CHECKED"
                        ink: Theme.redInk
                        font.pixelSize: Theme.hugeText
                        font.weight: Font.Bold
                    }
                }
            }

            Picture {
                id: viewedMap
                objectName: "viewedmap"
                x: 46
                width: 387
                height: 600

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -Theme.line
                    color: Theme.clear
                    border.color: Theme.fieldEdge
                }
            }

            Item {
                width: board.paperWidth
                height: board.paperHeight
                clip: true

                DryInk {
                    id: dryInk
                    anchors.fill: parent
                    visible: false
                    font.family: Theme.typeface
                    font.hintingPreference: Font.PreferNoHinting
                }

                Item { id: itemLayer }
            }

            MouseArea {
                anchors.fill: parent
                onPressed: board.paperPressed()
            }

            // The loose buttons and the readouts are switched with the tools, but do nothing and show nothing.
            Repeater {
                model: ["colorRed", "colorYellow", "colorGreen", "colorMagenta", "colorBlue", "colorCyan",
                        "colorBlack", "line0", "line3", "line6", "line9", "selectedcolourdot"]

                Item {
                    required property string modelData

                    objectName: modelData
                    x: board.toolsX - Theme.smallGap
                }
            }

            Repeater {
                model: ["linewidth", "colourcode", "alphacode", "camerabuttonvisible"]

                Item {
                    required property string modelData
                    property string text

                    objectName: modelData
                    x: board.toolsX
                    visible: false
                }
            }

            BoardTools {
                x: board.toolsX
                width: board.width - Theme.margin - x
                height: board.height
                viewing: viewedMap.visible
                onMissed: board.toolsPressed()
            }

            InstrumentLayer { id: instruments }

            ThicknessSlider {
                objectName: "scrollbarthickness"
                y: board.extent.y
                height: -y
                captionX: board.toolsX
            }

            WetInk {
                id: wetInk
                width: board.paperWidth
                height: board.paperHeight
                visible: false
            }
        }
    }
}
