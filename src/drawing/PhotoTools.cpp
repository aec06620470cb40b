/*
 * Brings pictures onto the board from the gallery or the camera, and sends pictures of the board
 * to the gallery. Both sources end in placePhoto, which decodes the choice, has upright turn and
 * crop it, and hands it to setPhoto. On the way out, saveImg paints only the container with its
 * stamp and photo, while onsavecapture grabs the window with the tools hidden. The text
 * camerabuttonvisible records whether there is a photo; showControls reads it, so setPhoto has to
 * run before init.
 */
#include "drawing/PhotoTools.h"

#include "drawing/Painted.h"

#include <QQuickWindow>

namespace {

constexpr double photoX = 25;
constexpr double photoWidth = 430;
constexpr double photoCentreY = 333;

constexpr double noticeParkedX = -449.75;
constexpr double noticeShownX = -313.05;

constexpr const char* hiddenInSnapshots[] = {
    "pallettebutton", "pallette",      "penoptions",        "pen2",
    "pen1",           "thickness",     "revealprotractor",  "compassreveal",
    "revealruler",    "paperchange",   "cameraroll",        "camerabutton",
    "clearall",       "cleargraphics", "clearcamera",       "protractor",
    "ruler",          "compassline",   "compassdraw",       "compassmove",
    "savebutton",     "moved",         "scrollbarthickness"};

/// The photo as it lies on the board, where a wide or square one is turned clockwise.
QImage upright(QImage photo)
{
    // A sliver would otherwise grow to any length when it is scaled to the board's width.
    constexpr qint64 longestShape = 20;

    if (photo.height() <= photo.width())
        photo = photo.transformed(QTransform().rotate(90));
    // Comes after the turn, so that a very wide photo is cut too: 5000 by 100 becomes 100 by 5000
    // and then 100 by 2000. At the board's width of 430 no photo is therefore higher than 8600.
    if (photo.height() > photo.width() * longestShape)
        photo = photo.copy(0, 0, photo.width(), int(photo.width() * longestShape));
    return photo;
}

// The item's rectangle in the layer's coordinates. If the item is rotated, this is the upright
// rectangle around it.
QRectF boundsIn(const Item& layer, const Item& item)
{
    return item.quickItem()->mapRectToItem(layer.quickItem(), item.quickItem()->boundingRect());
}

// Cuts the centred square out of the window: a grab of 1000 by 600 gives the 600 columns from 200
// on.
QImage grabDisplay(QQuickWindow& window)
{
    const QImage whole = window.grabWindow();
    const int side = std::min(whole.width(), whole.height());
    return whole.copy((whole.width() - side) / 2, (whole.height() - side) / 2, side, side);
}

} // namespace

PhotoTools::PhotoTools(const Panel& board, Gestures& gestures, const Device& device)
    : m_board(board), mcPanel(board.panel("mcPanel")), infoBox(board.text("infoBox")),
      container(board.panel("container")), m_gestures(gestures), cr(device)
{
    setPhoto({});
    armControl(board.button("camerabutton"), gestures, {this, &PhotoTools::onLaunchCameraUI});
    // The null image is bound as the argument, so that a press clears the photo by the same path
    // that sets one.
    armControl(board.button("clearcamera"), gestures, {this, &PhotoTools::setPhoto, QImage()});
    armControl(board.button("savebutton"), gestures, {this, &PhotoTools::onsavecapture});
    init();
}

void PhotoTools::init()
{
    showControls();
    if (!cr.canBrowseAndAddPictures()) {
        // The photo panel's buttons would have nothing to do.
        m_board.button("savebutton").hide();
        mcPanel.hide();
        return infoBox.setValue("Camera Roll browsing or saving not supported.");
    }

    armControl(m_board.button("cameraroll"), m_gestures, {this, &PhotoTools::onSearch});
    armControl(mcPanel.button("btnSave"), m_gestures, {this, &PhotoTools::saveImg});
    armControl(mcPanel.button("btnHelp"), m_gestures, {this, &PhotoTools::setHelpShown, true});
    armControl(m_board.button("mcHelp"), m_gestures, {this, &PhotoTools::setHelpShown, false});
}

void PhotoTools::showControls() const
{
    for (const char* source : {"cameraroll", "camerabutton"})
        m_board.button(source).setVisible(cr.canBrowseAndAddPictures());
    // Taken from the recorded text and not from the device, because showTools shows this button
    // along with the others and relies on this call to hide it again when there is no photo.
    m_board.button("clearcamera").setVisible(m_board.text("camerabuttonvisible").value() != "0");
}

void PhotoTools::onSearch()
{
    // Hidden only for the search: onImgSelect shows the panel again whatever the outcome.
    mcPanel.hide();
    infoBox.clear();
    cr.browseGallery(m_board.quickItem(), {this, &PhotoTools::onImgSelect});
}

void PhotoTools::onImgSelect(const PictureChoice& choice)
{
    mcPanel.show();
    if (placePhoto(choice)) {
        // The stamp stays hidden over a new photo until saveImg shows it.
        container.panel("stamp").hide();
        infoBox.clear();
    } else if (choice.outcome == PictureChoice::Outcome::cancelled) {
        infoBox.setValue("Search canceled");
    } else {
        // Also reached when a file was chosen but could not be decoded.
        infoBox.setValue("Gallery error. You can only load from Gallery.");
    }
}

void PhotoTools::onLaunchCameraUI()
{
    cr.takePhoto(m_board.quickItem(), {this, &PhotoTools::placePhoto});
}

bool PhotoTools::placePhoto(const PictureChoice& choice)
{
    const QImage photo =
        choice.outcome == PictureChoice::Outcome::chosen ? decodePicture(choice.file) : QImage();
    if (!photo.isNull())
        setPhoto(upright(photo));
    return !photo.isNull();
}

void PhotoTools::setPhoto(const QImage& photo)
{
    // A null image has no width to divide by, so it gets height 0. A photo of 3000 by 4000 becomes
    // 430 by about 573 and starts at y 46; one higher than 666 would start above the board and is
    // held at 0.
    const double height = photo.isNull() ? 0 : photoWidth * photo.height() / photo.width();
    const Item picture = container.panel("photoHolder.photo");
    picture.set("image", photo);
    picture.setPosition({photoX, std::max(0.0, photoCentreY - height / 2)});
    picture.quickItem()->setSize({photoWidth, height});

    m_board.text("camerabuttonvisible").setValue(photo.isNull() ? "0" : "1");
    m_board.button("clearcamera").setVisible(!photo.isNull());
}

void PhotoTools::saveImg()
{
    const Item stamp = container.panel("stamp");
    const Item photo = container.panel("photoHolder.photo");
    stamp.show();

    // While the help is up, the layer is hidden and would be saved blank.
    setHelpShown(false);
    // A hidden photo adds a null rectangle, which leaves the union as the stamp's alone. The
    // aligned rectangle rounds outwards, so that no edge is cut off.
    const QRectF content =
        boundsIn(container, stamp) | (photo.isVisible() ? boundsIn(container, photo) : QRectF());
    infoBox.setValue(addToGallery(Painted::pictureOf(*container.quickItem(), content.toAlignedRect()))
                         ? "Image saved"
                         : "");
}

void PhotoTools::setHelpShown(bool shown) const
{
    m_board.button("mcHelp").setVisible(shown);
    container.setVisible(!shown);
}

void PhotoTools::onsavecapture()
{
    const Item savemessage = m_board.panel("savemessage");
    // The notice is not among hiddenInSnapshots, so it must be back in its parked place before the
    // grab. A slide still running from an earlier save would move it again, and is stopped first.
    savemessage.stopTransition();
    savemessage.setX(noticeParkedX);
    if (!addToGallery(displayWithoutTools()))
        return;

    // Locked until the notice has slid in, when saveout unlocks it. A failed save has returned by
    // now and leaves the button usable.
    m_board.button("savebutton").lock();
    savemessage.slide(noticeParkedX, noticeShownX).then({this, &PhotoTools::saveout});
}

void PhotoTools::saveout()
{
    // The delay holds back only the slide, not the unlocking below: the button works again while
    // the notice still stands there.
    m_board.panel("savemessage").slide(noticeShownX, noticeParkedX).after(2s);
    m_board.button("savebutton").unlock();
}

QImage PhotoTools::displayWithoutTools() const
{
    // Only the tools that are visible now are noted, so that showing them again does not bring out
    // one that was hidden before.
    std::vector<Item> shown;
    for (const char* name : hiddenInSnapshots) {
        if (const Item tool = m_board.panel(name); tool.isVisible())
            shown.push_back(tool);
    }

    std::ranges::for_each(shown, &Item::hide);
    const QImage display = grabDisplay(*m_board.quickItem()->window());
    std::ranges::for_each(shown, &Item::show);
    return display;
}

bool PhotoTools::addToGallery(const QImage& picture) const
{
    const bool isAdded = cr.addToGallery(picture);
    if (!isAdded)
        qInfo("The picture could not be added to the gallery");
    return isAdded;
}
