import QtQuick
import Ui

ScreenLayout {
    id: screen

    readonly property int axisWidth: 72
    readonly property int plotTop: 64
    readonly property int plotHeight: 450

    BackButton { objectName: "graphtoolbackbutton" }

    Panel {
        objectName: "graphtool"
        x: Theme.parked

        BarTitle { objectName: "recordfocusname" }
        BarSubtitle { objectName: "graphtitle" }

        Card {
            x: Theme.margin
            y: Theme.contentTop
            width: Theme.contentWidth
            height: Theme.contentHeight - Theme.smallGap

            Caption {
                x: Theme.gap
                y: Theme.gap
                text: "Grade"
                strong: true
            }

            Row {
                x: plot.x + plot.width - width
                y: Theme.gap
                spacing: Theme.margin

                GraphKey {
                    text: "Term grade"
                    ink: Theme.accent
                    sampleWidth: Theme.mediumGap
                    sampleHeight: Theme.mediumGap
                }

                GraphKey {
                    text: "Target"
                    ink: Theme.greenInk
                    sampleHeight: Theme.tinyGap
                }

                GraphKey {
                    text: "KS2 average"
                    ink: Theme.amberInk
                    sampleHeight: Theme.thickLine
                }
            }

            GraphPlot {
                id: plot
                x: screen.axisWidth
                y: screen.plotTop
                width: parent.width - Theme.gap - x
                height: screen.plotHeight
            }

            YearButtons {
                x: plot.x
                y: parent.height - Theme.gap - height
                width: plot.width
            }
        }

        ActionBar { GradeHelpButton {} }

        Label {
            x: Theme.displaySize - Theme.margin - width
            y: Theme.actionsY
            height: Theme.controlHeight
            text: "Press a year to show or hide its grades."
            color: Theme.muted
        }
    }

    dialogs: GradeHelpDialog {}
}
