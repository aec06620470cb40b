#pragma once

#include "platform/Callback.h"

#include <QImage>
#include <QString>

class QQuickItem;

/// How asking the user for a picture ended.
struct PictureChoice {
    enum class Outcome { chosen, cancelled, failed };

    Outcome outcome;
    /// The chosen file. It may be gone once the handler has returned.
    QString file;
};

/// Asks the user for one picture on behalf of an item. No answer comes once that item is gone.
using PictureSource = Callback<QQuickItem*, Callback<const PictureChoice&>>;

// The desktop's two sources. Each loads its libraries when it is first asked.
PictureSource fileDialogSource(const QString& folder);
PictureSource cameraSource();

/// The file's picture, turned as its orientation tag says; null when the file holds none.
QImage decodePicture(const QString& file);
