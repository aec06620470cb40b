#include "platform/Device.h"

#include <QDesktopServices>
#include <QStandardPaths>

Device Device::system()
{
    return {
        .privateStorage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .gallery = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        .openInBrowser = [](const QUrl& address) { QDesktopServices::openUrl(address); },
        .random = QRandomGenerator::securelySeeded(),
    };
}
