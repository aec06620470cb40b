import QtQuick
import Ui

Panel {
    component WideTile: MenuTile {
        width: (Theme.contentWidth - Theme.gap) / 2
    }

    SubjectLine {
        id: subject
        followedBy: className.implicitWidth + Theme.tinyGap
    }

    BarSubtitle {
        id: className
        objectName: "recordfocusname"
        x: subject.x + subject.drawnWidth + Theme.tinyGap
    }

    Column {
        x: Theme.margin
        y: Theme.barHeight + Theme.margin
        spacing: Theme.padding

        MenuSection {
            title: "Revision cards"
            columns: 2

            WideTile {
                objectName: "addrevision"
                glyph: "edit_note"
                text: "Write your cards"
                description: "Add, edit and delete questions and answers"
            }

            WideTile {
                objectName: "myrevision"
                glyph: "style"
                text: "Revise from your own cards"
                description: "The cards you wrote for this group"
            }

            Item {
                width: classTile.width
                height: classTile.height

                WideTile {
                    id: classTile
                    objectName: "classrevision"
                    glyph: "groups"
                    description: "Everyone's cards for this group"
                    Accessible.name: classCaption.text
                }

                Label {
                    id: classCaption
                    objectName: "globalorclass"
                    x: classTile.padding
                    y: 85
                    font.pixelSize: Theme.largeText
                    strong: true
                }
            }

            WideTile {
                objectName: "globalrevision"
                glyph: "public"
                text: "Revise from global cards"
                description: "This subject's cards from every school"
            }
        }

        MenuSection {
            title: "Mind maps"

            MenuTile {
                objectName: "addmindmap"
                glyph: "gesture"
                text: "Your mind maps"
                description: "Draw, view and delete"
            }

            MenuTile {
                objectName: "revisemindmap"
                glyph: "groups"
                text: "Class mind maps"
                description: "Everyone's for this group"
            }

            MenuTile {
                objectName: "revisemindmapglobal"
                glyph: "public"
                text: "Global mind maps"
                description: "Same year, every school"
            }
        }
    }
}
