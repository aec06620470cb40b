#include "RevisionFixture.h"
#include "app/AppController.h"

#include <QDir>
#include <QImageWriter>
#include <QQuickWindow>

namespace {

struct DrawingBoardTest : RevisionFixture {
    DrawingBoardTest() { openNewMap(); }

    void use(const QString& control) { tap("img_mc." + control); }
    Driver::ItemState get(const QString& control) { return app.get("img_mc." + control); }

    void choosePen(const QString& option)
    {
        // The options have to be opened before one can be pressed.
        use("thickness");
        use("penoptions." + option);
    }

    /// From now on the user picks a green photo of that size, whose top-left corner is red.
    void offerPhoto(PictureSource& source, QSize size, QImageIOHandler::Transformation tag = {})
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(Qt::green);
        // The red part is a quarter of the width and of the height, 25 by 50 in a photo of 100 by
        // 200. Being in one corner only, it shows how the photo was turned or mirrored.
        for (int y = 0; y < size.height() / 4; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(photo.scanLine(y)), size.width() / 4, qRgb(255, 0, 0));
        QImageWriter writer(offered.filePath("photo.jpg"));
        // JPEG keeps the transformation as a tag beside the unturned pixels, so the reader has to
        // apply it.
        writer.setTransformation(tag);
        writer.write(photo);
        offer(source, {PictureChoice::Outcome::chosen, writer.fileName()});
    }

    static void offer(PictureSource& source, const PictureChoice& choice)
    {
        // The choice is copied into the source, which outlives this call. It answers at once, and
        // in the same way each time, until another is offered.
        source = [choice](QQuickItem*, auto answer) { answer(choice); };
    }

    QList<QImage> gallery() const
    {
        QList<QImage> pictures;
        for (const QFileInfo& file : QDir(deviceFolder.path()).entryInfoList({"*.png"}))
            pictures += QImage(file.filePath());
        return pictures;
    }

    QTemporaryDir offered;
    Device& device = app.device();
};

TEST_F(DrawingBoardTest, ControlsDrawNothingAndAReleaseAnywhereEndsAGesture)
{
    use("revealruler");
    use("mcPanel.btnHelp");
    use("mcHelp");
    use("mcPanel.btnSave");
    for (const char* control : {"paperchange", "scrollbarthickness.scroller", "ruler.rulermove"}) {
        // The gesture starts on a control, crosses the paper and ends outside the window. The move
        // after the release would still drag the control, or draw, if the gesture had not ended.
        app.down(app.centreOf(QString("img_mc.") + control));
        app.move(onBoard({235, 300}));
        app.up({900, -50});
        app.move(onBoard({100, 100}));
    }
    EXPECT_EQ(boardItemCount(), 0);
    EXPECT_EQ(get("linewidth").text, "25");
    EXPECT_DOUBLE_EQ(get("ruler").x, 25);

    app.down(onBoard({100, 50}));
    app.up({900, -50});
    app.move(onBoard({300, 50}));
    EXPECT_EQ(colourAt({100, 50}), Qt::black);
    // Had the stroke gone on to x = 300 after the release, it would have covered this point.
    EXPECT_EQ(colourAt({250, 50}), Qt::white);
}

TEST_F(DrawingBoardTest, TheHighlighterIsEvenTheRubberPaintsWhiteAndUndoBringsBackWhatLayBeneath)
{
    // Half yellow over white: blue falls from 255 to 127. A second layer where the stroke crosses
    // itself would bring it down to about 63.
    const QColor yellow(255, 255, 127);
    choosePen("line6");
    EXPECT_EQ(get("scrollbarthickness.scroller").x, 200);
    EXPECT_FALSE(get("pen1").visible);
    use("pen2");
    app.down(onBoard({100, 200}));
    for (const QPointF point : {QPointF(300, 200), {200, 100}, {200, 300}})
        app.move(onBoard(point));
    EXPECT_TRUE(isClose(colourAt({200, 200}), yellow)) << "where the wet stroke crosses itself";
    app.up({0, 0});
    EXPECT_TRUE(isClose(colourAt({200, 200}), yellow));

    choosePen("buttonrub");
    use("pallettebutton");
    // The rubber has no colour to choose, so the button brings no palette out.
    EXPECT_FALSE(get("pallette").visible);
    draw({{200, 200}});
    // The rubber's stroke is an item of its own that covers the ink, so taking it back below
    // uncovers the yellow.
    EXPECT_EQ(colourAt({200, 200}), Qt::white);
    use("cleargraphics");
    EXPECT_TRUE(isClose(colourAt({200, 200}), yellow));

    choosePen("line3");
    EXPECT_EQ(get("penoptions.line3").x, 158.4);
    EXPECT_EQ(get("pallette.colorBlue").x, 364.45);
    // The palette slides out: its blue moves from 364.45 to 242.9 and can then be pressed.
    use("pallettebutton");
    EXPECT_EQ(get("pallette.colorBlue").x, 242.9);
    use("pallette.colorBlue");
    draw({{50, 50}});
    EXPECT_EQ(colourAt({50, 50}), Qt::blue);

    use("clearall");
    EXPECT_EQ(boardItemCount(), 0);
    EXPECT_EQ(colourAt({200, 200}), Qt::white);
}

TEST_F(DrawingBoardTest, ATextBoxTakes130CharactersAndStaysAsTypedWhenFinished)
{
    const auto paper = [this] { return app.shot().copy(0, 121, 430, 660); };
    const QImage blank = paper();
    choosePen("textbutton");
    draw({{200, 200}});
    // The limit counts UTF-16 units. After 129 letters the emoji needs two and would make 131, so
    // it is refused whole; `b` fits as the 130th and `c` no longer does.
    app.type("img_mc.1", QString(129, 'a') + "😀bc");
    EXPECT_EQ(get("1").text, QString(129, 'a') + 'b');

    use("pallettebutton");
    EXPECT_NE(paper(), blank);
    draw({{200, 500}});
    EXPECT_EQ(boardItemCount(), 1) << "the paper is deaf while the colours are out";
    use("pallette.colorRed");
    draw({{200, 500}});
    // The key goes to the new box without a tap on it. The box is number 2, as the press that the
    // paper ignored used up no number.
    app.key(Qt::Key_X, {}, "x");
    EXPECT_EQ(get("2").text, "x");

    // One step back for each box; the paper must then match the picture taken before the first.
    use("cleargraphics");
    use("cleargraphics");
    EXPECT_EQ(paper(), blank);
}

TEST_F(DrawingBoardTest, InkIsRedrawnSharpWhenTheWindowGrows)
{
    draw({{100, 100}, {100, 200}});
    // Has the ink drawn at the small size first, so that the larger window must draw it anew.
    app.shot();
    app.app().display().window().resize(3200, 3200);
    const QImage shot = app.shot();
    // At four times the size the line is 8 pixels wide, from 396 to 403. Ink merely enlarged from
    // the old picture would blur that edge instead of going from black to white in one pixel.
    EXPECT_EQ(shot.pixelColor(4 * 100 + 3, 4 * 270), Qt::black);
    EXPECT_EQ(shot.pixelColor(4 * 100 + 4, 4 * 270), Qt::white);
    // The line ends at 4 * 320 with a radius of 4. This pixel lies about 2.5 below the end, where
    // a flat end would have no ink; the next lies about 4.9 away, where a square end would.
    EXPECT_EQ(shot.pixelColor(4 * 100, 4 * 320 + 2), Qt::black) << "the round end";
    EXPECT_EQ(shot.pixelColor(4 * 100 + 3, 4 * 320 + 3), Qt::white);
}

TEST_F(DrawingBoardTest, SevenPressesGoThroughThePapers)
{
    const std::pair<QString, double> sheets[] = {{"piepaper", 210},  {"squarepaper", 250},
                                                 {"gridpaper", 140}, {"isometricpaper", 200},
                                                 {"squaredot", 250}, {"bluepaper", 40}};
    const auto paper = [this] { return app.shot().copy(2, 122, 426, 660); };
    QList<QImage> seen{paper()};
    for (const auto& [name, x] : sheets) {
        app.press("img_mc.paperchange");
        app.advance(500ms);
        EXPECT_EQ(get("paper." + name).x, x);
        // Compared with all the papers so far, not just the one before.
        EXPECT_FALSE(seen.contains(paper()));
        seen += paper();
    }
    // The seventh press puts the last sheet away at -1500 and leaves the plain paper.
    use("paperchange");
    EXPECT_EQ(get("paper.bluepaper").x, -1500);
    EXPECT_EQ(paper(), seen.first());
}

TEST_F(DrawingBoardTest, APhotoIsScaledTurnedAndCentred)
{
    // Photos are fitted to a width of 430. One no taller than it is wide is first turned
    // clockwise, which takes the red corner to the top right: 200 by 100 becomes 430 by 860. The
    // mirrored one gets there by its tag alone. At 8 by 4000 the same scale would give a height of
    // 215000, but it stops at 8600.
    const struct {
        QSize size;
        QImageIOHandler::Transformation tag;
        double y;
        double height;
        QPointF redCorner;
    } photos[] = {{{100, 200}, {}, 0, 860, {40, 20}},
                  {{200, 100}, {}, 0, 860, {420, 20}},
                  {{100, 100}, {}, 118, 430, {420, 130}},
                  {{100, 200}, QImageIOHandler::TransformationMirror, 0, 860, {420, 20}},
                  {{8, 4000}, {}, 0, 8600, {30, 20}}};

    for (const auto& photo : photos) {
        offerPhoto(device.takePhoto, photo.size, photo.tag);
        use("camerabutton");
        EXPECT_EQ(get("container.photoHolder.photo").y, photo.y);
        EXPECT_EQ(get("container.photoHolder.photo").height, photo.height);
        // Red above 128 rules out the green of the photo, and blue below 128 the white of the
        // paper.
        EXPECT_GT(colourAt(photo.redCorner).red(), 128);
        EXPECT_LT(colourAt(photo.redCorner).blue(), 128);
    }
    use("clearcamera");
    EXPECT_EQ(get("camerabuttonvisible").text, "0");
    EXPECT_FALSE(get("clearcamera").visible);
}

TEST_F(DrawingBoardTest, ThePhotoStaysUntilAnotherIsDecodedAndIsSavedWholeWithItsStamp)
{
    using enum PictureChoice::Outcome;
    offerPhoto(device.browseGallery, {100, 200});
    use("cameraroll");

    const QString error = "Gallery error. You can only load from Gallery.";
    // The third choice names a file that is no picture, so it fails only when it is decoded and
    // ends in the same message as a failed search.
    const std::pair<PictureChoice, QString> endings[] = {
        {{failed}, error},
        {{cancelled}, "Search canceled"},
        {{chosen, deviceFolder.filePath("database.db")}, error}};
    for (const auto& [choice, message] : endings) {
        offer(device.browseGallery, choice);
        offer(device.takePhoto, choice);
        use("cameraroll");
        use("camerabutton");
        EXPECT_EQ(get("infoBox").text, message);
        EXPECT_EQ(get("camerabuttonvisible").text, "1");
    }

    use("mcPanel.btnSave");
    EXPECT_EQ(get("infoBox").text, "Image saved");
    EXPECT_TRUE(get("container.stamp").visible);
    // value(0) gives a null image when nothing was saved, so the size check fails instead of the
    // access.
    const QImage saved = gallery().value(0);
    ASSERT_EQ(saved.size(), QSize(430, 860));
    EXPECT_TRUE(isClose(saved.pixelColor(0, 0), Qt::red));
    // The last row of the photo lies below what the window can show, so this pixel proves that the
    // whole photo was saved and not just the visible part.
    EXPECT_TRUE(isClose(saved.pixelColor(429, 859), Qt::green));
}

TEST_F(DrawingBoardTest, ASnapshotLeavesTheToolsOutAndGivesThemBackAsTheyWere)
{
    choosePen("buttonrub");
    use("compassreveal");
    // The second press comes while the first snapshot is still under way and must not add another
    // picture.
    app.press("img_mc.savebutton");
    app.press("img_mc.savebutton");
    app.advance(3s);
    EXPECT_EQ(get("savemessage").x, -313.05);
    ASSERT_EQ(gallery().size(), 1);
    EXPECT_EQ(gallery().first().size(), QSize(800, 800));
    EXPECT_EQ(gallery().first().pixelColor(200, 528), Qt::white) << "where the compass's arm is";

    // With the rubber chosen and no photo loaded, these were hidden before the snapshot. Showing
    // every tool afterwards would be wrong; the compass, which was out, has to return.
    for (const char* hidden : {"pallette", "pen2", "clearcamera"})
        EXPECT_FALSE(get(hidden).visible) << hidden;
    EXPECT_TRUE(get("compassline").visible);
    use("savebutton");
    EXPECT_EQ(gallery().size(), 2);
}

TEST_F(DrawingBoardTest, AGalleryThatFailsOrIsMissingClaimsNothing)
{
    // This path leads through a file, so no folder can be there to save into.
    device.gallery = deviceFolder.filePath("database.db/pictures");
    use("mcPanel.btnSave");
    EXPECT_EQ(get("infoBox").text, "");
    app.press("img_mc.savebutton");
    app.advance(500ms);
    // The message stays at -449.75, short of the -313.05 it reaches after a successful save.
    EXPECT_EQ(get("savemessage").x, -449.75);

    device.gallery = deviceFolder.path();
    // Saving works again once the folder does, and the single picture shows that the failed
    // attempts left none behind.
    use("savebutton");
    EXPECT_EQ(gallery().size(), 1);

    // An empty source stands for a device without a gallery. The board is then entered anew to
    // meet it.
    device.browseGallery = {};
    tap("crashed");
    tap("mindmapedit.addtolist");
    EXPECT_EQ(get("infoBox").text, "Camera Roll browsing or saving not supported.");
    for (const char* hidden : {"cameraroll", "camerabutton", "savebutton", "mcPanel"})
        EXPECT_FALSE(get(hidden).visible) << hidden;
}

} // namespace
