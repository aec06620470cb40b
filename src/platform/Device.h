#pragma once

#include "platform/Callback.h"
#include "platform/PictureSource.h"

#include <QRandomGenerator>
#include <QString>
#include <QUrl>

/// What the app takes from the machine it runs on, gathered so that a test can stand in for it.
struct Device {
    static Device system();

    bool canBrowseAndAddPictures() const { return browseGallery && !gallery.isEmpty(); }
    /// Adds the picture as a new file, and tells whether that worked.
    bool addToGallery(const QImage& picture) const;

    /// The folder that only this app uses.
    QString privateStorage;
    /// The folder that pictures are added to.
    QString gallery;
    Callback<const QUrl&> openInBrowser;
    /// For shuffles and draws; never for secrets.
    QRandomGenerator random;
    PictureSource browseGallery;
    PictureSource takePhoto;
};
