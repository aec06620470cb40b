/*
 * Fills a Device from the system's standard folders, browser and seeded generator, and adds
 * pictures to its gallery as new PNG files.
 */
#include "platform/Device.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

Device Device::system()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return {
        .privateStorage = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        .gallery = pictures,
        .openInBrowser = [](const QUrl& address) { QDesktopServices::openUrl(address); },
        .random = QRandomGenerator::securelySeeded(),
        .browseGallery = fileDialogSource(pictures),
        .takePhoto = cameraSource(),
    };
}

bool Device::addToGallery(const QImage& picture) const
{
    const QDir folder(gallery);
    if (!folder.mkpath("."))
        return false;

    const QString stem = "Board " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
    QString name = stem + ".png";
    // The name is only exact to the second, so a further picture within it gets "(2)", then "(3)".
    for (int copy = 2; folder.exists(name); ++copy)
        name = QString("%1 (%2).png").arg(stem).arg(copy);

    // The picture takes its final name only at commit, so a failed save leaves no partial file
    // there.
    QSaveFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}
