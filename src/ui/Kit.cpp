#include "ui/Kit.h"

#include <QDir>
#include <QFontDatabase>

QUrl loadKit()
{
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
    return QUrl("qrc:/Ui/AppWindow.qml");
}
