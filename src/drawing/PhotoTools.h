#pragma once

#include "drawing/Controls.h"
#include "platform/Device.h"

/// The board's dealings with the gallery and the camera: its photo, the stamped copy, and the snapshot.
class PhotoTools {
public:
    PhotoTools(const Panel& board, Gestures& gestures, const Device& device);
    Q_DISABLE_COPY_MOVE(PhotoTools)

    /// Shows those of its three tool controls that the device and the present photo allow.
    void showControls() const;

private:
    void init();
    void onSearch();
    void onImgSelect(const PictureChoice& choice);
    void onLaunchCameraUI();
    /// Whether the choice is a picture; only then does it take the place of the present photo.
    bool placePhoto(const PictureChoice& choice);
    void setPhoto(const QImage& photo);

    void saveImg();
    void setHelpShown(bool shown) const;
    void onsavecapture();
    void saveout();
    QImage displayWithoutTools() const;
    bool addToGallery(const QImage& picture) const;

    Panel m_board;
    Panel mcPanel;
    Text infoBox;
    Panel container;
    Gestures& m_gestures;
    const Device& cr;
};
