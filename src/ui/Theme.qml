pragma Singleton
import QtQuick

// Every colour, type size and standard measure of the app.
QtObject {
    readonly property color page: "#f4f6fa"
    readonly property color card: "#ffffff"
    readonly property color edge: "#dde2ea"
    readonly property color fieldEdge: "#858fa0"
    readonly property color clear: "transparent"
    readonly property color dimmer: "#990b1220"
    readonly property color surround: "#c8cfda"

    readonly property color bar: "#14284f"
    readonly property color barHover: "#2a3f69"
    readonly property color barPressed: "#3d5380"
    readonly property color barInk: "#ffffff"
    readonly property color barMuted: "#c9d5f0"

    readonly property color ink: "#1b2430"
    readonly property color muted: "#566173"

    readonly property color accent: "#2450b8"
    readonly property color accentInk: "#ffffff"
    readonly property color accentFill: "#e6edfc"
    readonly property color hoverFill: "#f1f5fe"

    readonly property color redFill: "#fbdcd9"
    readonly property color redInk: "#b3261e"
    readonly property color amberFill: "#fdecc0"
    readonly property color amberInk: "#8a5a00"
    readonly property color greenFill: "#d3f0dc"
    readonly property color greenInk: "#1b6e3c"

    // By state picture less one: none, red, amber, green. The icons tell them apart without colour.
    readonly property var ragFills: [card, redFill, amberFill, greenFill]
    readonly property var ragInks: [ink, redInk, amberInk, greenInk]
    readonly property var ragIcons: ["", "arrow_downward", "remove", "check"]

    // The timetable's colours, by state picture less one. All are light enough for the ordinary ink.
    readonly property var lessonColours: [
        { name: "Plain", fill: card },
        { name: "Yellow", fill: "#fdeb9e" },
        { name: "Blue", fill: "#b9d5fb" },
        { name: "Green", fill: "#b8e6c1" },
        { name: "Lilac", fill: "#dccbf7" },
        { name: "Peach", fill: "#fdd0ae" },
        { name: "Pink", fill: "#fbc9e0" },
        { name: "Aqua", fill: "#aeeaea" },
        { name: "Lime", fill: "#d5ea7f" },
        { name: "Red", fill: "#f59a94" },
        { name: "Indigo", fill: "#9fabf2" },
        { name: "Orange", fill: "#f7b24f" },
        { name: "Teal", fill: "#6cc9b5" },
        { name: "Purple", fill: "#d49be0" },
        { name: "Brown", fill: "#cfb49a" },
        { name: "Grey", fill: "#c3c9d3" }
    ]
    // The cadrel charts. A row's tints let the ruled axis show through.
    readonly property color chartStripe: "#0b14284f"
    readonly property color chartHover: "#262450b8"
    readonly property color chartPressed: "#402450b8"
    readonly property color chartOver: "#6dbb88"
    readonly property color chartUnder: "#e58b84"
    readonly property int chartMarker: 6
    readonly property int chartGlyph: 12
    readonly property font chartFont: Qt.font({ family: typeface, pixelSize: smallText })
    readonly property font chartStrongFont: Qt.font({ family: typeface, pixelSize: smallText, weight: Font.DemiBold })
    readonly property font chartCaptionFont: Qt.font({ family: typeface, pixelSize: tinyText, weight: Font.DemiBold })
    readonly property font chartPlainCaptionFont: Qt.font({ family: typeface, pixelSize: tinyText })
    // The drawing board.
    readonly property color paperLine: "#9fb4d8"
    readonly property color paperDot: "#5f7299"
    readonly property color bluePaper: "#d6e8fb"
    readonly property color instrumentFill: "#99e6edfc"
    readonly property color compassArm: "#000000"

    readonly property string typeface: "Inter"
    readonly property string iconTypeface: "Material Icons"
    readonly property int tinyText: 12
    readonly property int smallText: 14
    readonly property int bodyText: 16
    readonly property int largeText: 18
    readonly property int headingText: 22
    readonly property int titleText: 24
    readonly property int hugeText: 40

    readonly property int smallIcon: 18
    readonly property int icon: 24
    readonly property int largeIcon: 48

    readonly property int displaySize: 800
    readonly property int parked: 1000
    readonly property int margin: 24
    readonly property int barHeight: 88
    readonly property int titleX: 88
    readonly property int contentWidth: displaySize - 2 * margin
    readonly property int contentTop: barHeight + gap
    readonly property int contentBottom: actionsY - smallGap
    readonly property int contentHeight: contentBottom - contentTop
    readonly property int actionsY: displaySize - gap - controlHeight
    // Along the bottom edge: actions from the left, the next-page arrow at the right, and the page label
    // just before the arrow's place, whether it shows or not.
    readonly property int nextArrowWidth: 112
    readonly property int pageLabelRight: displaySize - margin - nextArrowWidth - gap

    readonly property int tinyGap: 4
    readonly property int smallGap: 8
    readonly property int mediumGap: 12
    readonly property int gap: 16
    readonly property int padding: 32

    readonly property int controlHeight: 44
    readonly property int compactHeight: 32
    readonly property int captionHeight: 22
    readonly property int badgeSize: 48
    readonly property int dialogWidth: 480
    readonly property int line: 1
    readonly property int thickLine: 2
    readonly property int smallRadius: 6
    readonly property int radius: 10
    readonly property int largeRadius: 14

    // The seating and sanctions plans.
    readonly property color floor: "#e7ebf2"
    readonly property font deskFont: Qt.font({ family: typeface, pixelSize: tinyText, weight: Font.DemiBold })
    readonly property font deskCaptionFont: Qt.font({ family: typeface, pixelSize: tinyText })
    readonly property int deskIcon: 16
    readonly property int deskWidth: 100
    readonly property int deskHeight: 70
    // The seating plan's turning grip, which hangs under a desk.
    readonly property int deskGripWidth: compactHeight
    readonly property int deskGripHeight: icon

    // The shade of a filled control under the pointer.
    function shaded(fill, control) {
        return control.down ? Qt.darker(fill, 1.18) : control.hovered ? Qt.darker(fill, 1.07) : fill
    }
}
