/*
 * Runs the dates, websites and feed boards in the app against a test service, with shared tests
 * for what the three have in common. A Board describes one of them as data: its controls, its
 * scripts and the variables they should receive. open() copies a Board into the fixture and walks
 * to its screen, and has to come before the path helpers, which read that copy; EveryBoard does
 * this in SetUp. Tests on a single board then cover dates, web addresses, reports, very long texts
 * and cancelling, and the last test sends bad requests straight to the scripts.
 */
#include "app/AppController.h"
#include "platform/Items.h"
#include "support/ScreenTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

namespace {

/// What differs between the three boards. The sample school has a second page of each.
struct Board {
    // Becomes the end of a test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    /// The subject of the group whose menu leads to the board; none for the group list.
    QString group;
    QString wayIn;
    int screen;
    QString list;
    // card() appends the card's number and then the name of a part.
    QString cardStem;
    QString back;

    std::string listScript;
    // Followed by the card's place on the page, 1 to 8, it names a variable of the page request.
    std::string numberStem;
    /// What the page request carries beside the item numbers.
    Variables context;

    QString addDialog;
    QString addField;
    QString doneButton;
    std::string addScript;
    /// What adding "NEW ONE" sends, with all else in the dialog left alone.
    Variables added;

    QString deleteButton;
    QString confirmation;
    std::string deleteScript;
    /// What deleting the ninth item sends.
    Variables deleted;
};

// The two date variables carry one date, day first in `dated` and year first in `dated2`. They
// have to be changed together, since a pair that disagrees is refused.
const Board dates{
    .name = "Dates",
    .wayIn = "editprofileextras.importantdates",
    .screen = 26,
    .list = "datecard",
    .cardStem = "importantdate",
    .back = "dateback",
    .listScript = "dategetb.php",
    .numberStem = "datenumber",
    .context = {{"userid", "1"}},
    .addDialog = "dateview",
    .addField = "dateview.importantsubject",
    .doneButton = "dateview.submitdate",
    .addScript = "datenew.php",
    .added = {{"userid", "1"}, {"dateevent", "NEW ONE"}, {"dated", "01/01/15"}, {"dated2", "15/01/01"}},
    .deleteButton = "deletefeed",
    .confirmation = "datedeletemessage",
    .deleteScript = "datedelete.php",
    .deleted = {{"userid", "1"}, {"datenumber", "9"}},
};

// The item number goes out as `websitenumber` when listing but as `delnumber` when deleting, and
// the delete carries no user id.
const Board websites{
    .name = "Websites",
    .group = "MATHS",
    .wayIn = "classmenu.usefulwebsite",
    .screen = 28,
    .list = "usefulwebsites",
    .cardStem = "importantwebsite",
    .back = "websiteback",
    .listScript = "websitesgetb.php",
    .numberStem = "websitenumber",
    .context = {{"userid", "1"}, {"subject", "MATHS"}, {"yeargroup", "STAFF"}},
    .addDialog = "websiteview",
    .addField = "websiteview.websitesubject",
    .doneButton = "websiteview.submitwebsite",
    .addScript = "websitenew.php",
    .added = {{"userid", "1"},
              {"subject", "MATHS"},
              {"yeargroup", "STAFF"},
              {"websitetitle", "NEW ONE"},
              {"websiteaddress", "http://www."}},
    .deleteButton = "deletewebsite",
    .confirmation = "websitedeletemessage",
    .deleteScript = "websitedelete.php",
    .deleted = {{"subject", "MATHS"}, {"delnumber", "9"}},
};

// The requests name class 10T, although open() passes 10A along with the TUTOR group.
const Board feed{
    .name = "Feed",
    .group = "TUTOR",
    .wayIn = "classmenu.housefeed",
    .screen = 45,
    .list = "feedcard",
    .cardStem = "importantfeed",
    .back = "feedback",
    .listScript = "housefeedget.php",
    .numberStem = "feednumber",
    .context = {{"userid", "1"}, {"classname", "10T"}},
    .addDialog = "feedview",
    .addField = "feedview.titletext",
    .doneButton = "feedview.yesbutton",
    .addScript = "feednew.php",
    .added = {{"userid", "1"}, {"classname", "10T"}, {"feedevent", "NEW ONE"}, {"centrevalue", "DEMO"}},
    .deleteButton = "deletefeed",
    .confirmation = "feeddeletemessage",
    .deleteScript = "feeddelete.php",
    .deleted = {{"userid", "1"}, {"classname", "10T"}, {"feednumber", "9"}},
};

// All eight numbers are asked for even where fewer items exist: page 2 runs from (2 - 1) * 8 + 1 =
// 9 to 16.
Variables pageRequest(const Board& board, int page)
{
    Variables variables = board.context;
    for (int card = 1; card <= 8; ++card)
        variables[board.numberStem + std::to_string(card)] = std::to_string((page - 1) * 8 + card);
    return variables;
}

struct NoticeboardsTest : ScreenTest {
    // The copy comes first because the steps after it, and the helpers below, read `board`. A
    // board without a group is reached straight after signing in.
    void open(const Board& chosen)
    {
        board = chosen;
        if (board.group.isEmpty())
            signIn();
        else
            openGroup(board.group, "10A");
        tap(board.wayIn);
    }

    QString card(int number, const QString& part = "importantsubject") const
    {
        return board.list + '.' + numbered(board.cardStem, number) + '.' + part;
    }
    // Stops at the first card out of view, so the size of the result is the length of the unbroken
    // run from card 1, at most 8.
    QStringList titlesInView()
    {
        QStringList titles;
        for (int number = 1; number <= 8 && inView(card(number)); ++number)
            titles += text(card(number));
        return titles;
    }
    void nextPage() { tap("forward.forwardbutton"); }
    void openAddDialog() { tap(board.list + ".addtolist"); }
    // The first press is not waited for, so that the second arrives while its effect is still
    // under way.
    void doubleTap(const QString& path)
    {
        app.press(path);
        tap(path);
    }

    Board board;
};

struct EveryBoard : NoticeboardsTest, testing::WithParamInterface<Board> {
    void SetUp() override { open(GetParam()); }
};

// With an empty prefix a test is listed as, for instance,
// EveryBoard.AddsOnceAndStaysOnThePage/Dates.
INSTANTIATE_TEST_SUITE_P(, EveryBoard, testing::Values(dates, websites, feed),
                         [](const auto& run) { return run.param.name; });

TEST_P(EveryBoard, PagesForwardAndBackAndThenLeaves)
{
    const QStringList firstPage = titlesInView();
    EXPECT_EQ(firstPage.size(), 8);
    nextPage();
    EXPECT_EQ(service.last(board.listScript), pageRequest(board, 2));
    // The sample boards do not all have the same number of items, so their second pages hold one
    // or two.
    EXPECT_THAT(titlesInView().size(), testing::AnyOf(1, 2));
    EXPECT_FALSE(inView("forward"));

    // Stops the clock once the press's second has passed and the reply is in, when the earlier
    // page stands at its starting place on the left. Settling first would show it already at rest.
    app.press(board.back);
    app.advance(1s);
    app.awaitReplies();
    EXPECT_EQ(app.get(board.list).x, -800);
    app.settle();
    EXPECT_EQ(titlesInView(), firstPage);

    // From page one, back leaves the board. One reached without a group fades out where it stands,
    // while the others slide right, so halfway through the second they are at alpha 0.5 or at x
    // 400.
    const bool fades = board.group.isEmpty();
    app.press(board.back);
    app.advance(500ms);
    EXPECT_NEAR(app.get(board.list).x, fades ? 0 : 400, 0.01);
    EXPECT_NEAR(app.get(board.list).alpha, fades ? 0.5 : 1, 0.01);
    app.advance(500ms);
    EXPECT_EQ(app.screen(), fades ? 10 : 21);
    if (!fades) {
        EXPECT_EQ(app.get("classmenu").x, -800);
    }
}

TEST_P(EveryBoard, AddsOnceAndStaysOnThePage)
{
    // Page two has room for one more card, and it shows whether the board returns to the page it
    // was on rather than to the first.
    nextPage();
    const auto before = titlesInView().size();
    openAddDialog();
    // The comma is dropped on the way, which gives the "NEW ONE" that `added` holds.
    app.type(board.addField, "NEW, ONE");
    // With the reply held back, the second press comes while the first request is still open, and
    // the count further down shows that it sent nothing.
    service.hold(board.addScript);
    app.press(board.doneButton);
    app.press(board.doneButton);
    service.restore(board.addScript);
    app.settle();
    EXPECT_EQ(service.last(board.addScript), board.added);
    EXPECT_EQ(titlesInView().size(), before + 1);

    openAddDialog();
    app.press(board.doneButton);
    app.advance(500ms);
    // Half of the way to -800: the dialog leaves to the left even though there was nothing to add.
    EXPECT_NEAR(app.get(board.addDialog).x, -400, 0.01);
    app.settle();
    EXPECT_EQ(service.count(board.addScript), 1) << "the dialog opens empty, and empty adds nothing";
    EXPECT_EQ(service.last(board.listScript), pageRequest(board, 2));
    EXPECT_FALSE(app.isBlocked());
}

TEST_P(EveryBoard, DeletesOnlyWhatWasConfirmedAndOnlyOnce)
{
    // The first card of page two is item 9, the number that `deleted` carries.
    nextPage();
    const QStringList secondPage = titlesInView();
    tap(card(1, board.deleteButton));
    EXPECT_EQ(text(board.confirmation + ".titletext"), secondPage.first());
    // Yes is pressed while the refused question is still leaving, and must not count.
    app.press(board.confirmation + ".nobutton");
    tap(board.confirmation + ".yesbutton");
    EXPECT_EQ(service.count(board.deleteScript), 0);

    tap(card(1, board.deleteButton));
    doubleTap(board.confirmation + ".yesbutton");
    EXPECT_EQ(service.count(board.deleteScript), 1);
    EXPECT_EQ(service.last(board.deleteScript), board.deleted);
    EXPECT_EQ(service.last(board.listScript), pageRequest(board, 1));

    // A delete leads back to page one. With two cards on page two, the second moves up and the
    // arrow stays; with one, that page is gone and the arrow with it.
    ASSERT_EQ(inView("forward"), secondPage.size() > 1);
    if (inView("forward")) {
        nextPage();
        EXPECT_EQ(titlesInView(), secondPage.sliced(1));
    }
}

TEST_P(EveryBoard, ARefusedDeleteWaitsForRecovery)
{
    nextPage();
    // A script answers "false" to refuse. The app then stays blocked until the recovery button,
    // which loads the same board again from its first page.
    service.answerStatus(board.deleteScript, "false");
    tap(card(1, board.deleteButton));
    tap(board.confirmation + ".yesbutton");
    EXPECT_TRUE(app.isBlocked());

    tap("crashed");
    EXPECT_EQ(app.screen(), board.screen);
    EXPECT_EQ(titlesInView().size(), 8);
}

TEST_P(EveryBoard, ATotalThatIsNoNumberCountsAsNone)
{
    // The total is spoilt in both places that a board may take it from, the answer of
    // datetotal.php and the list reply itself.
    service.answerStatus("datetotal.php", "many");
    service.answerList(board.listScript, QStringList(25, "many"));
    tap("crashed");
    EXPECT_EQ(titlesInView(), QStringList());
    EXPECT_TRUE(inView(board.list + ".emptynotice"));
    EXPECT_FALSE(inView("forward"));
}

TEST_F(NoticeboardsTest, TheSteppersWrapAndADateTakesItsPlaceByYearFirst)
{
    open(dates);
    openAddDialog();
    app.type(board.addField, "LONG AGO");
    // The dialog starts at 01/01/15, so one step down wraps the day to 31 and one step up makes
    // the month 02.
    for (const char* step : {"dateview.daydown", "dateview.monthup"})
        app.press(step);
    // Fifteen presses take the year from 15 to 00 and the sixteenth wraps it to 99. The step up
    // afterwards wraps it the other way, to 00.
    for (int press = 1; press <= 16; ++press)
        app.press("dateview.yeardown");
    EXPECT_EQ(text("dateview.dateyear"), "99");
    app.press("dateview.yearup");
    tap(board.doneButton);
    // Ordered by year first, 00 comes ahead of the sample dates. Ordered by day, 31 would have put
    // it behind those with a lower day.
    EXPECT_EQ(text(card(1, "feedfeed")), "31/02/00");
    EXPECT_EQ(text(card(1)), "LONG AGO");

    openAddDialog();
    // The dialog forgets the last date and starts again from 01/01/15.
    EXPECT_EQ(text("dateview.dateday") + text("dateview.datemonth") + text("dateview.dateyear"), "010115");
}

TEST_F(NoticeboardsTest, OnlyWebAddressesReachTheBrowser)
{
    const QStringList addresses{"https://a.example/x%20y?q=1+2&r=%2C#top",
                                "http://b.example:8080",
                                "www.c.example",
                                "file:///etc/passwd",
                                "javascript:alert(1)",
                                "smb://d.example/http://",
                                "http:run",
                                ""};
    QStringList reply;
    for (const QString& address : addresses)
        reply << "Title" << address;
    // The reply is eight pairs of title and address, eight more values and the total: 16 + 8 + 1 =
    // 25 items.
    service.answerList(websites.listScript, reply + QStringList(8, "2") << "8");
    open(websites);

    for (int number = 1; number <= 8; ++number)
        app.press(card(number, "gotolink"));
    // Compared fully encoded, so that %20 and %2C must arrive as they were written, neither
    // decoded nor escaped a second time.
    EXPECT_EQ(QUrl::toStringList(app.browsed(), QUrl::FullyEncoded), addresses.first(2));
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(NoticeboardsTest, AWebsiteGoesAsTypedButForItsCommas)
{
    open(websites);
    openAddDialog();
    app.type(board.addField, "Sums, \"100%\" & <b>more</b>");
    app.type("websiteview.websiteaddress", "");
    QGuiApplication::clipboard()->setText("a.example/1,2?b=c+d");
    app.key(Qt::Key_V, Qt::ControlModifier);
    tap(board.doneButton);
    EXPECT_EQ(service.last(board.addScript).at("websiteaddress"), "a.example/12?b=c+d");

    nextPage();
    // A new website comes last, hence the second page. The tags must show as typed rather than be
    // taken as markup.
    EXPECT_EQ(titlesInView().last(), "Sums \"100%\" & <b>more</b>");
}

TEST_F(NoticeboardsTest, ALongTitleOrAddressIsSavedListedOpenedAndReportedWhole)
{
    // A shared form's address with its answers filled in, and a title pasted from the page that it names.
    const auto address = [](qsizetype length) {
        // Adds numbered entries until the form is long enough and then cuts it, so the result has
        // exactly `length` characters.
        QString form = "https://forms.example/viewform?usp=pp_url";
        for (int entry = 1; form.size() < length; ++entry)
            form += QString("&entry.%1=Simultaneous+equations+by+elimination").arg(entry);
        return form.first(length);
    };
    const auto title = [](qsizetype length) {
        // The phrase has 52 characters, so 400 of them make 20,800, enough for the longest title
        // asked for below.
        return QString("Worked examples of quadratic equations for year ten ").repeated(400).first(length);
    };
    const auto paste = [this](const QString& field, const QString& text) {
        app.type(field, "");
        QGuiApplication::clipboard()->setText(text);
        app.key(Qt::Key_V, Qt::ControlModifier);
    };
    // Reads the property of the Qt Quick item itself, since text() gives the whole title whether
    // or not it is cut on the display.
    const auto isElided = [this](const QString& path) {
        return findItem(app.app().display().stage().quickItem(), path)->property("truncated").toBool();
    };
    const auto rowOf = [this](int number) { return board.list + '.' + numbered(board.cardStem, number); };

    open(websites);
    nextPage();
    struct Website {
        QString title, address;
    };
    // A long address, a long title, and then both at once and longer still, so that a failure
    // shows which of them caused it.
    const Website added[] = {{"Quadratics", address(5000)},
                             {title(5000), "http://www.example.org/"},
                             {title(20000), address(20000)}};
    // The sample's second page holds one website, so the three that are added become cards 2, 3
    // and 4.
    for (int number = 2; const auto& [typedTitle, typedAddress] : added) {
        SCOPED_TRACE(
            QString("%1 and %2 characters").arg(typedTitle.size()).arg(typedAddress.size()).toStdString());
        openAddDialog();
        paste(board.addField, typedTitle);
        paste("websiteview.websiteaddress", typedAddress);
        tap(board.doneButton);
        ASSERT_FALSE(app.isBlocked()) << "the add was refused";
        // Read from the database as well as from the screen, to tell a text that was stored short
        // from one that was listed short.
        EXPECT_EQ(service.sql("SELECT title, address FROM websites ORDER BY id DESC LIMIT 1"),
                  (school::Database::Rows{{typedTitle.toStdString(), typedAddress.toStdString()}}));

        EXPECT_EQ(text(card(number)), typedTitle);
        // The titles have 10, 5,000 and 20,000 characters, so any limit between the first two
        // would tell them apart.
        EXPECT_EQ(isElided(card(number)), typedTitle.size() > 100);
        // On one line in its row, clear of the buttons, and the row as every other.
        const QRectF shown = drawnAt(card(number));
        EXPECT_TRUE(drawnAt(rowOf(number)).contains(shown));
        // Card 1 has a short title, so an equal height means that the long one did not wrap.
        EXPECT_EQ(shown.height(), drawnAt(card(1)).height());
        EXPECT_LE(shown.right(), drawnAt(card(number, "reportwebsite")).left());
        EXPECT_EQ(drawnAt(rowOf(number)).size(), drawnAt(rowOf(1)).size());
        EXPECT_FALSE(drawnAt(rowOf(number)).intersects(drawnAt(rowOf(number - 1))));

        app.press(card(number, "gotolink"));
        ASSERT_FALSE(app.browsed().isEmpty());
        EXPECT_EQ(app.browsed().last().toString(QUrl::FullyEncoded), typedAddress);
        app.press(card(number, "reportwebsite"));
        app.awaitReplies();
        EXPECT_EQ(service.last("websitereport.php").at("webtitle"), typedTitle.toStdString());
        EXPECT_EQ(service.last("websitereport.php").at("webaddress"), typedAddress.toStdString());
        ++number;
    }
    EXPECT_EQ(service.sql("SELECT count(*) FROM website_reports"), (school::Database::Rows{{"3"}}));

    // Card 4 is the last one added, the title of 20,000 characters.
    tap(card(4, "deletewebsite"));
    EXPECT_EQ(text("websitedeletemessage.titletext"), added[2].title);
}

TEST_F(NoticeboardsTest, AWebsiteIsReportedOnceForEachLoad)
{
    open(websites);
    doubleTap(card(2, "reportwebsite"));
    EXPECT_EQ(service.count("websitereport.php"), 1);
    // The website belongs to account 2 and is reported by account 1, so the two columns cannot be
    // mixed up unnoticed.
    EXPECT_EQ(service.sql("SELECT title, owner, reporter FROM website_reports JOIN websites ON id = website"),
              (school::Database::Rows{{text(card(2)).toStdString(), "2", "1"}}));
    EXPECT_TRUE(inView(card(2, "targettick")));
    // Reporting must not open the website as well.
    EXPECT_THAT(app.browsed(), testing::IsEmpty());

    // Going forward and back loads the page afresh, which clears the tick and allows another
    // report.
    nextPage();
    tap(board.back);
    EXPECT_FALSE(inView(card(2, "targettick")));
    tap(card(2, "reportwebsite"));
    EXPECT_EQ(service.count("websitereport.php"), 2);
}

/// A board whose page holds eight texts as long as the service takes, and the variable that adds one.
struct LongTexts : NoticeboardsTest, testing::WithParamInterface<std::pair<Board, std::string>> {
    /// How many characters the texts on the display are laid out from, hidden ones included: what shaping
    /// them costs. A label's own text is the whole, which it keeps for the app; what it lays out is the text
    /// of Qt Quick's text item beneath.
    qsizetype laidOut()
    {
        // Climbs from the item's own class to QQuickText, as a label may be of a class derived
        // from it. The result is null for an item that is not a text.
        const auto textItem = [](const QMetaObject* type) {
            while (type && qstrcmp(type->className(), "QQuickText") != 0)
                type = type->superClass();
            return type;
        };
        qsizetype characters = 0;
        // A stack of items still to visit takes the place of recursion. The order does not matter,
        // because the lengths are just added up.
        std::vector<QQuickItem*> next{app.app().display().stage().quickItem()};
        while (!next.empty()) {
            QQuickItem* const item = next.back();
            next.pop_back();
            const QList<QQuickItem*> children = item->childItems();
            next.insert(next.end(), children.begin(), children.end());
            // Looks `text` up from QQuickText's meta-object. Started from the item's own, the
            // search would first find a `text` that a derived class declares, and that one is the
            // whole text.
            if (const QMetaObject* type = textItem(item->metaObject()))
                characters += type->property(type->indexOfProperty("text")).read(item).toString().size();
        }
        return characters;
    }
};

INSTANTIATE_TEST_SUITE_P(, LongTexts,
                         testing::Values(std::pair(websites, "websitetitle"), std::pair(feed, "feedevent")),
                         [](const auto& board) { return board.param.first.name; });

TEST_P(LongTexts, ShowTheStartOfEachRowAsOneOfAFewHundredCharacters)
{
    const auto& [chosen, variable] = GetParam();
    // Sends the request to the script directly, without the dialog, and stops if the text is
    // refused.
    const auto add = [&](const QString& text) {
        Variables added = chosen.added;
        added[variable] = text.toStdString();
        ASSERT_EQ(service.status(chosen.addScript, added), "true");
    };
    // The start of every text but the last, which holds only that start: both rows end in "…" at one place.
    const QString words = "SPORTS DAY IS ON FRIDAY AND EVERY HOUSE NEEDS RUNNERS";
    const QString longest = plainText(128 * 1024, words);
    // Clears away the sample items, so that the eight texts added next fill the page exactly.
    service.sql("DELETE FROM websites; DELETE FROM feed_notices");
    for (int added = 0; added < 7; ++added)
        add(longest);
    add(longest.first(300));
    open(chosen);

    const QStringList shown = titlesInView();
    ASSERT_EQ(shown.size(), 8);
    // Websites list the newest last and the feed lists it first, so the short text is looked for.
    // A text that is not found gives -1 + 1 = 0, which the next check catches.
    const int start = int(shown.indexOf(longest.first(300))) + 1;
    ASSERT_GT(start, 0);
    EXPECT_EQ(shown.count(longest), 7) << "whole, as the app reads and writes them";
    // Seven texts of 128 * 1024 characters would come to 917,504 if laid out whole. The limit of
    // 32,000 leaves ample room for the other labels on the display.
    EXPECT_LT(laidOut(), 8 * 4000);
    const QImage display = app.shot();
    const auto row = [&](int number) { return display.copy(drawnAt(card(number)).toAlignedRect()); };
    // Compares the pixels of the 300-character row with those of a neighbour of full length: if
    // either were cut at another place, the pictures would differ.
    EXPECT_EQ(row(start), row(start == 1 ? 2 : 1));

    // The question shows the whole text in a box of its first sixteen lines, which it counts no further.
    const int other = start == 1 ? 2 : 1;
    tap(card(other, chosen.deleteButton));
    EXPECT_EQ(text(chosen.confirmation + ".titletext"), longest);
    EXPECT_LT(laidOut(), 8 * 4000);
}

TEST_F(NoticeboardsTest, ACancelledNoticeIsNeverPosted)
{
    open(feed);
    openAddDialog();
    app.type(board.addField, "SECOND THOUGHTS");
    // Neither press is waited for, so Yes comes while the cancelled dialog is on its way out.
    app.press("feedview.nobutton");
    app.press("feedview.yesbutton");
    app.advance(1s);
    // No sends the dialog off to the right, while the list waits on the left to come back in.
    EXPECT_EQ(app.get("feedview").x, 800);
    EXPECT_EQ(app.get("feedcard").x, -800);
    app.settle();
    EXPECT_EQ(app.get("feedcard").x, 0);
    EXPECT_EQ(service.count(board.addScript), 0);
}

TEST_F(NoticeboardsTest, TheNewestNoticeComesFirstAndEvenALongOneCanBeDeleted)
{
    Variables posted = feed.added;
    posted["userid"] = "2";
    // Nearly as long as the service takes: 131,070 bytes as stored.
    posted["feedevent"] = QString("PENS@@@@@@@@@@ ").repeated(8738).toStdString();
    ASSERT_EQ(service.status(feed.addScript, posted), "true");
    open(feed);
    EXPECT_EQ(text(card(1, "feedfeed")).toStdString(), school::today());

    tap(card(1, "deletefeed"));
    // Ten @ signs are the stored form of a comma, so each 15 characters posted come back as the 6
    // of "PENS, ".
    EXPECT_EQ(text("feeddeletemessage.titletext"), QString("PENS, ").repeated(8738));
    // A question this long must not push its buttons off the display.
    EXPECT_TRUE(inView("feeddeletemessage.yesbutton"));
}

TEST(NoticeboardScripts, RefuseWhatIsMalformedOrSomeoneElses)
{
    // Works on a copy, so the shared boards stay as they are. A name that is not there yet is
    // added.
    const auto with = [](Variables variables, const Variables& changes) {
        for (const auto& [name, value] : changes)
            variables[name] = value;
        return variables;
    };
    // Cases start from a board's own variables and spoil them in one respect: a day 32, two dates
    // that disagree, a comma, another user's item, or a number outside the list. The sample has
    // nine websites, so number 10 is one too many.
    const std::pair<std::string, Variables> refused[] = {
        {dates.addScript, with(dates.added, {{"dated", "32/01/15"}, {"dated2", "15/01/32"}})},
        {dates.addScript, with(dates.added, {{"dated2", "16/01/01"}})},
        {dates.addScript, with(dates.added, {{"dateevent", "A,B"}})},
        {dates.deleteScript, with(dates.deleted, {{"userid", "2"}})},
        {dates.deleteScript, with(dates.deleted, {{"datenumber", "0"}})},
        {websites.addScript, with(websites.added, {{"websiteaddress", "a,b"}})},
        {websites.deleteScript, with(websites.deleted, {{"delnumber", "10"}})},
        {"websitereport.php",
         with(websites.context, {{"webtitle", "A"}, {"webaddress", ""}, {"ownerid", "1"}})},
        {feed.addScript, with(feed.added, {{"centrevalue", "HILL"}})},
        {feed.deleteScript, with(feed.deleted, {{"classname", "9T"}})},
    };
    TestService service;
    for (const auto& [script, variables] : refused)
        EXPECT_EQ(service.status(script, variables), "false") << script;
}

} // namespace
