import QtQuick

// Something that slides or fades as one piece. Out of sight, it takes neither pointer nor keyboard.
Item {
    width: Theme.displaySize
    height: Theme.displaySize
    enabled: opacity > 0 && x + width > Theme.margin && x < Theme.displaySize - Theme.margin
}
