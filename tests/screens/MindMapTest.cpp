/*
 * Follows mind maps from the paged tiles into the viewer and the drawing board, and on to saving,
 * reporting and deleting. A first save asks for a title, registers the map with one script and
 * then uploads the picture under the name that script returned; later saves only upload. Many
 * tests hold, fail or restore a script to choose when a reply arrives, so the order of those calls
 * is part of the test. Results are read from the screen, the requests sent, the drawn pixels and
 * the service's own tables.
 */
#include "RevisionFixture.h"
#include "app/AppController.h"

namespace {

struct MindMapTest : RevisionFixture {
    static QString tile(int number, const QString& part)
    {
        return QString("mindmapedit.mindmap%1.%2").arg(number).arg(part);
    }

    // Meant for a map that has no title yet. Once a map is registered, tapping savepicture alone
    // saves it and no question appears.
    void saveAs(const QString& title)
    {
        tap("savepicture.savepicture");
        app.type("mindmapsavemessage.titletext", title);
        tap("mindmapsavemessage.yesbutton");
    }

    /// The bar's line over a new map: the group, and after it what is shown.
    QString caption()
    {
        const QString path = "savepicture.mapcaption";
        // The second half of the line is a separate property of the panel and not part of its
        // text, so the two are joined here.
        return text(path) + app.app().display().stage().panel(path).get("detail").toString();
    }

    QImage uploaded()
    {
        // Reads the latest upload, so at least one must have been sent before; back() on an empty
        // list is undefined.
        return QImage::fromData(QByteArray::fromStdString(service.requests("save_img.php").back().body),
                                "JPEG");
    }

    const QString next = "revisionforward.forwardbutton3";
};

TEST_F(MindMapTest, EachScopeAsksItsOwnScriptsAndOnlyTheOwnOneAddsAndDeletes)
{
    // The ending picks the scope's scripts, such as mindmaptotal3.php. An empty year marks the
    // teacher's own maps, the only scope sent without a year group and the only one with buttons
    // to add and delete.
    const struct {
        QString button;
        std::string ending;
        Variables year;
        int tilesOnSecondPage;
        double pictureHeight;
    } scopes[] = {{"addmindmap", "a.php", {}, 1, 139.5},
                  {"revisemindmap", "3.php", {{"yeargroup", "STAFF"}}, 2, 186},
                  {"revisemindmapglobal", "3b.php", {{"yeargroup", "10"}}, 3, 186}};

    for (const auto& scope : scopes) {
        SCOPED_TRACE(scope.ending);
        tap("revisionmenu." + scope.button);
        EXPECT_EQ(service.last("mindmaptotal" + scope.ending), ofGroup(scope.year));
        EXPECT_EQ(inView("mindmapedit.addtolist"), scope.year.empty());
        EXPECT_EQ(inView(tile(4, "deletemindmap")), scope.year.empty());
        EXPECT_EQ(app.get(tile(1, "imgLoader")).height, scope.pictureHeight);

        tap(next);
        EXPECT_EQ(text("mindmapedit.mindmappage"), "2");
        EXPECT_EQ(text(tile(1, "mindmaptitle")), "INDICES");
        EXPECT_TRUE(inView(tile(scope.tilesOnSecondPage, "imgLoader")));
        EXPECT_FALSE(inView(tile(scope.tilesOnSecondPage + 1, "editmindmap")));
        // The first back returns to the first page and the second to the menu, where the next
        // scope's button is.
        tap("revisionback");
        tap("revisionback");
    }
    tap("crashed");
    EXPECT_TRUE(inView("revisionmenu"));
}

TEST_F(MindMapTest, ATileKeepsNothingOfAnEarlierPage)
{
    service.hold("mindmapnamea.php");
    app.press("revisionmenu.addmindmap");
    app.advance(1s);
    // The pictures arrive although the titles are still held, so the first page is left with its
    // titles outstanding.
    app.waitUntil([&] { return app.get(tile(4, "imgLoader")).visible; });
    app.advance(1s);

    service.hold("mindmaptotala.php");
    app.press(next);
    app.advance(1s);
    // The picture names are made to fail before the titles are let go. The late titles belong to
    // the first page and must not land on the tiles of the second.
    service.fail("mindmapfilenamea.php");
    service.restore("mindmapnamea.php");
    service.fail("mindmaptotala.php");
    service.restore("mindmaptotala.php");
    app.settle();
    EXPECT_EQ(text(tile(2, "mindmaptitle")), "") << "the first page's titles came late";

    service.restore("mindmapfilenamea.php");
    tap("crashed");
    service.fail("mindmapnamea.php");
    service.fail("mindmapfilenamea.php");
    tap(next);
    // With neither title nor picture name received, a tile has no map to act on. Its buttons must
    // do nothing, rather than use what the tile held on the page before.
    for (const char* button : {"deletemindmap", "editmindmap"}) {
        app.press(tile(1, button));
        EXPECT_FALSE(app.isBlocked()) << button;
    }
}

TEST_F(MindMapTest, DeletesByItemNumberAndReturnsToTheFirstPage)
{
    tap("revisionmenu.addmindmap");
    tap(next);
    tap(tile(1, "deletemindmap"));
    EXPECT_EQ(text("mindmapdeletemessage.titletext"), "INDICES");
    tap("mindmapdeletemessage.yesbutton");
    // A page has four tiles, so the first tile of the second page is item 5.
    EXPECT_EQ(service.last("mindmapdeletea.php"), ofGroup({{"mindmapnumber", "5"}}));
    EXPECT_EQ(text("mindmapedit.mindmappage"), "1");
    // Five maps less one leaves four, which fit on the first page, so the forward button goes.
    EXPECT_FALSE(inView(next));
}

TEST_F(MindMapTest, YesAgainWhileTheQuestionLeavesStartsItsSlidesAfreshAndDeletesOnce)
{
    tap("revisionmenu.addmindmap");
    tap(tile(2, "deletemindmap"));
    app.press("mindmapdeletemessage.yesbutton");
    // At 400 ms the question is part way out and the loading bar part way in, so the second yes
    // meets both in motion.
    app.advance(400ms);
    ASSERT_LT(app.get("mindmapdeletemessage").x, -200);
    ASSERT_GT(app.get("loadingbar").alpha, 0.2);

    app.press("mindmapdeletemessage.yesbutton");
    EXPECT_EQ(app.get("mindmapdeletemessage").x, 0);
    EXPECT_EQ(app.get("mindmapedit").x, 0);
    EXPECT_EQ(app.get("loadingbar").alpha, 0);
    EXPECT_TRUE(app.isBlocked());

    // The first slide would have ended 600 ms after the second press. No request by 990 ms shows
    // that only the restarted slide counts, and it ends at 1000 ms.
    app.advance(990ms);
    app.awaitReplies();
    EXPECT_EQ(service.count("mindmapdeletea.php"), 0) << "the first slide's end was dropped";
    EXPECT_NEAR(app.get("loadingbar").alpha, 1, 0.01);
    app.advance(10ms);
    awaitRequests("mindmapdeletea.php");
    app.settle();
    EXPECT_EQ(service.count("mindmapdeletea.php"), 1);
    EXPECT_EQ(service.last("mindmapdeletea.php"), ofGroup({{"mindmapnumber", "2"}}));
    EXPECT_FALSE(app.isBlocked());

    // No still sends the question away for good, and a yes after it deletes nothing.
    tap(tile(1, "deletemindmap"));
    app.press("mindmapdeletemessage.nobutton");
    app.advance(400ms);
    app.press("mindmapdeletemessage.yesbutton");
    app.settle();
    EXPECT_EQ(service.count("mindmapdeletea.php"), 1);
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(MindMapTest, TheViewerReportsOnceAndItsPictureLiesBetweenOlderAndNewerStrokes)
{
    const QPointF blank(60, 20);
    tap("revisionmenu.revisemindmap");
    tap(next);
    for (const int number : {1, 2}) {
        tap(tile(number, "editmindmap"));
        EXPECT_FALSE(inView("img_mc.thickness"));
        EXPECT_EQ(app.get("reportmindmap").x, 420);
        // On the second map this point is white again although a stroke was drawn there before:
        // the new picture covers the older stroke, and the stroke drawn next lies on top of it.
        EXPECT_TRUE(isClose(colourAt(blank), Qt::white));
        draw({blank - QPointF(9, 0), blank + QPointF(9, 0)});
        EXPECT_EQ(colourAt(blank), Qt::black);

        app.press("reportmindmap.reportmap");
        tap("reportmindmap.reportmap");
        // Strokes stay on the board from one viewed map to the next, so the count grows with the
        // loop.
        EXPECT_EQ(boardItemCount(), number);
        tap("revisionback");
        EXPECT_EQ(text("mindmapedit.mindmappage"), "2");
    }
    // Each map was reported by two quick presses, yet the table holds one report for each.
    EXPECT_EQ(service.sql("SELECT title FROM mind_map_reports r JOIN mind_maps USING (name) ORDER BY r.id"),
              (school::Database::Rows{{"INDICES"}, {"PROBABILITY"}}));
}

TEST_F(MindMapTest, ANewMapIsRegisteredOnceAndUploadedAtEverySave)
{
    openNewMap();
    tap("img_mc.thickness");
    tap("img_mc.penoptions.line3");
    draw({{20, 600}, {420, 600}});
    EXPECT_EQ(caption(), "MATHS 10A · New mind map");
    saveAs("cells, 2");
    // The title is put into capitals and loses its comma.
    EXPECT_EQ(service.last("savedpicture2.php"), ofGroup({{"titletext", "CELLS 2"}, {"yeargroup", "10"}}));
    EXPECT_EQ(caption(), "MATHS 10A · Saved as CELLS 2");
    EXPECT_EQ(uploaded().size(), QSize(430, 666));
    // JPEG does not keep colours exactly, so pixels are compared for closeness and not for
    // equality.
    EXPECT_TRUE(isClose(uploaded().pixelColor(400, 600), Qt::black));
    EXPECT_TRUE(isClose(uploaded().pixelColor(240, 549), Qt::white));
    const auto stored = service.sql("SELECT name FROM mind_maps WHERE title = 'CELLS 2'").at(0).at(0);
    EXPECT_EQ(service.school().answer({school::Method::get, stored + ".jpeg"}).body,
              service.requests("save_img.php").back().body)
        << "the service keeps the picture as the app sends it";

    tap("img_mc.revealruler");
    tap("savepicture.savepicture");
    // The second save registers nothing new; it only uploads the picture again.
    EXPECT_EQ(service.count("savedpicture2.php"), 1);
    EXPECT_FALSE(isClose(uploaded().pixelColor(100, 549), Qt::white)) << "the ruler is in the picture";

    tap("revisionback");
    EXPECT_EQ(boardItemCount(), 0);
    tap(next);
    // Five maps were there already, so the new one is the sixth and stands in the second tile of
    // the second page.
    EXPECT_EQ(text(tile(2, "mindmaptitle")), "CELLS 2");
    EXPECT_TRUE(inView(tile(2, "imgLoader")));

    for (const char* title : {"", "Scunthorpe"}) {
        tap("mindmapedit.addtolist");
        saveAs(title);
        // Both titles are replaced by the same default, the empty one and the one that is not
        // empty.
        EXPECT_EQ(service.last("savedpicture2.php").at("titletext"), "Mind Map");
        tap("revisionback");
    }
}

TEST_F(MindMapTest, NoFailureOfASaveCostsTheDrawing)
{
    using school::Reply;
    openNewMap();
    draw({{100, 100}});
    const QString refused = "mindmapnotsaved", unreached = "errorconnectionmessage";
    // An error status brings the connection notice. A reply that arrives but says "false", or
    // holds nothing, brings the refusal instead.
    const std::pair<Reply, QString> replies[] = {{Reply::error(500), unreached},
                                                 {Reply::status("false"), refused},
                                                 {Reply::status(""), refused},
                                                 {Reply(), refused}};
    for (const auto& [reply, notice] : replies) {
        SCOPED_TRACE(notice.toStdString());
        service.answerWith("savedpicture2.php", reply);
        saveAs("A");
        EXPECT_FALSE(inView((notice == refused ? unreached : refused) + ".okbutton"));
        tap(notice + ".okbutton");
        EXPECT_FALSE(app.isBlocked());
    }
    // Without a name from the first script no picture may be uploaded.
    EXPECT_EQ(service.count("save_img.php"), 0);

    service.restore("savedpicture2.php");
    // Now the registration succeeds and only the upload fails. The caption must still call the map
    // new, and the board must accept further strokes.
    service.fail("save_img.php");
    saveAs("A");
    tap("errorconnectionmessage.okbutton");
    EXPECT_TRUE(inView("img_mc.thickness"));
    EXPECT_EQ(caption(), "MATHS 10A · New mind map");
    draw({{200, 100}});
    EXPECT_EQ(boardItemCount(), 2);

    service.restore("save_img.php");
    tap("savepicture.savepicture");
    const auto uploads = service.requests("save_img.php");
    // The retry uses the name already given, so the failed upload does not lead to a second map.
    EXPECT_EQ(uploads.at(0).query, uploads.at(1).query);
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(MindMapTest, APicturesNameCannotChangeAnAddress)
{
    // Unescaped, the question mark would start a query, the ampersand another variable, and the
    // hash would cut off the rest. The name must come through whole, both in the picture's path
    // and as a variable.
    const std::string name = "../a?b&c=#d";
    service.answerStatus("mindmapfilenamea.php", name);
    service.answerStatus("savedpicture2.php", name);
    openNewMap();
    // One request for each of the four tiles on the first page.
    EXPECT_EQ(service.count(name + ".jpeg"), 4);
    saveAs("A");
    EXPECT_EQ(service.last("save_img.php"), (Variables{{"name", name + ".jpeg"}}));
}

} // namespace
