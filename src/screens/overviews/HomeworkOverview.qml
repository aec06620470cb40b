import QtQuick
import Ui

ScreenLayout {
    title: "Homework grades"
    subtitle: group

    BackButton { objectName: "poback2" }

    OverviewGrid {
        objectName: "homeworkoverview"
        captions: ["Task 1", "Task 2", "Task 3", "Task 4", "Task 5", "Task 6", "Task 7", "Task 8"]

        heading: Repeater {
            id: terms
            model: ["Autumn 1", "Autumn 2", "Spring 1", "Spring 2", "Summer 1", "Summer 2"]

            Button {
                required property int index
                required property string modelData
                property int picture: 1

                objectName: "term" + (index + 1)
                x: index * (width + Theme.tinyGap)
                width: (Theme.contentWidth + Theme.tinyGap) / terms.count - Theme.tinyGap
                text: modelData
                primary: picture === 2
                Accessible.checkable: true
                Accessible.checked: primary
            }
        }
    }

    NextBar { objectName: "forwardpo" }
}
