import QtQuick
import Ui

EntryList {
    noun: "triumph"
    cardStem: "triumph"
    glyph: "emoji_events"
    advice: "Add something that this student can be proud of."
    heading: BarSubtitle { text: "Triumphs" }

    back: BackButton { objectName: "backtriumph" }
}
