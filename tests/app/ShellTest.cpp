/*
 * Drives the app by presses, keys and stepped time against a test service, and checks what holds
 * across its screens: who gets input under the busy overlay, what recovery drops, when a chain of
 * steps moves on, and how controls and the top bar are drawn. Tests use app.press to look into a
 * chain under way and tap to look at its result. Time in the app moves by advance and settle,
 * while replies and frames need real waiting, so the order of these calls matters. The later
 * suites are tables: a struct tells how to reach a screen, and one test body runs for each row.
 */
#include "app/AppController.h"
#include "support/Colours.h"
#include "support/ScreenTest.h"
#include "support/Ways.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

using Shell = ScreenTest;

TEST_F(Shell, RestrictionsDropTypedAndPastedCharactersButLeaveTheAppsOwnText)
{
    // The restriction drops characters one at a time and keeps the rest: from this string the
    // lower-case a, the hyphen, the space, the é and the emoji go, and B, 7 and Z stay.
    app.type("loginmovie.logincentreid", "aB-7 é😀Z");
    EXPECT_EQ(text("loginmovie.logincentreid"), "B7Z");

    app.app().display().stage().field("loginmovie.logincentreid").setValue("set, by app");
    QGuiApplication::clipboard()->setText("x,Y\n9");
    // Editing does not filter again what the app itself has set. Backspace takes the last p of
    // "app", the paste adds Y and 9 without the x, the comma and the line break, and "set, by ap"
    // keeps its lower-case letters.
    app.key(Qt::Key_Backspace);
    app.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("loginmovie.logincentreid"), "set, by apY9");
}

TEST_F(Shell, TheDimmerTakesPointerAndKeyboardFromItsFirstMomentToTheStartOfItsFade)
{
    signIn();
    app.press("editprofileextras.interestingfacts");
    // The second press and the Space follow the first with no time let pass, when the dimmer has
    // hardly begun to show. A single request proves that it takes both pointer and keyboard from
    // the start.
    app.press("editprofileextras.interestingfacts");
    app.key(Qt::Key_Space);
    app.settle();
    EXPECT_EQ(service.count("interestingfact.php"), 1);

    app.press("factviewer.factdone");
    // The fade out has only begun, so the dimmer is still fully opaque, and yet the next tap has
    // to reach the button behind it and send a second request.
    EXPECT_EQ(app.get("fadedbackground").alpha, 1);
    tap("editprofileextras.interestingfacts");
    EXPECT_EQ(service.count("interestingfact.php"), 2);

    tap("factviewer.factdone");
    EXPECT_FALSE(app.isBlocked()) << "a dialog reopened while it left had a dead button";
}

TEST_F(Shell, EachHalfOfTheBusyOverlayFadesFromWhereItStands)
{
    const BusyOverlay& overlay = app.app().overlay();
    const auto alphas = [this] {
        return std::pair(app.get("fadedbackground").alpha, app.get("loadingbar").alpha);
    };
    int ends = 0;
    // The same step is handed to each fade that is waited for, so the counter tells how many of
    // them have reported their end.
    const Step countEnd = [&] { ++ends; };

    overlay.hide().then(countEnd);
    EXPECT_EQ(alphas(), std::pair(0.0, 0.0)) << "a fade out of a transparent overlay changes nothing";
    // With nothing to fade the end step still has to come, or a chain that waits for the overlay
    // would stop here for good.
    app.advance(20ms);
    EXPECT_EQ(ends, 1);

    overlay.show();
    app.advance(500ms);
    ASSERT_EQ(alphas(), std::pair(0.5, 0.5));
    overlay.hide().then(countEnd);
    // A fade takes one second for the full way, so from 0.5 it has half a second left. At the
    // middle of that time an eased fade has covered half of its way, which leaves 0.25; a fade
    // that started again from 1 would stand higher.
    app.advance(250ms);
    EXPECT_EQ(alphas(), std::pair(0.25, 0.25)) << "the half second that is left, eased";
    EXPECT_EQ(ends, 1);
    app.advance(250ms);
    EXPECT_EQ(alphas(), std::pair(0.0, 0.0));
    EXPECT_EQ(ends, 2);

    overlay.show();
    app.settle();
    // The overlay stands at full opacity, so this call has nothing to move and just reports its
    // end. Input stays blocked, since the overlay is still up.
    overlay.show().then(countEnd);
    EXPECT_EQ(alphas(), std::pair(1.0, 1.0)) << "a fade in of a shown overlay changes nothing";
    app.advance(20ms);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(app.isBlocked());
}

TEST_F(Shell, TabStaysAmongTheControlsInView)
{
    QStringList visited;
    // Seven steps for the seven controls in view. The reload button, crashed, comes sixth and
    // logincentreid seventh, so the last Tab has to go on from the top bar into the form and not
    // into a panel that is out of view.
    for (int step = 0; step < 7; ++step) {
        app.key(Qt::Key_Tab);
        // A field takes the keyboard in the text input inside it.
        const QQuickItem* focused = app.app().display().window().activeFocusItem();
        // The inner text input has no object name, so the climb ends at the first named ancestor,
        // the field. A button that holds the keyboard itself has a name and needs no climb.
        while (focused->objectName().isEmpty())
            focused = focused->parentItem();
        visited += focused->objectName();
    }
    EXPECT_THAT(visited,
                testing::ElementsAre("loginuserid", "loginpassword", "loginbutton", "needtocreatenew",
                                     "forgottenpassword", "crashed", "logincentreid"));
}

TEST_F(Shell, RecoveryDropsEndStepsAndClosesDialogs)
{
    signIn();
    app.press("subject2.subject");
    // Stops short of the slide's end step, which comes at one second. Left alone, the press would
    // lead to screen 21, as a later test shows; recovery has to drop that step, so the app settles
    // on screen 10.
    app.advance(900ms);
    app.press("crashed");
    EXPECT_TRUE(app.isBlocked());
    app.settle();
    EXPECT_EQ(app.screen(), 10);

    app.press("subject2.deletesubject");
    app.advance(500ms);
    // The dialog brings the dimmer with it, so recovery has to take away both. With the message
    // alone gone, the screen would stay covered and take no input.
    tap("crashed");
    EXPECT_FALSE(shows("deletemessage"));
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(Shell, AReplyToAnEarlierVisitIsDropped)
{
    signIn();
    service.hold("interestingfact.php");
    app.press("editprofileextras.interestingfacts");
    // The request must have reached the service before recovery starts. Otherwise no reply would
    // be under way, and the test would pass without trying anything.
    awaitRequests("interestingfact.php");
    tap("crashed");

    service.restore("interestingfact.php");
    // The reply travels in real time, which the app's stepped clock does not move. This wait runs
    // the event loop so that the late reply can arrive and be dropped before the check.
    QTest::qWait(100);
    app.settle();
    EXPECT_FALSE(app.has("factviewer")) << "the fact came to the visit before";
}

TEST_F(Shell, AScreenThatLeavesHearsNothingMoreAndIsTakenApartAfterAFrameWithNothingMoving)
{
    signIn();
    // A QPointer turns null when its object is destroyed. That lets the test tell a panel that has
    // left the stage, but still exists, from one that has been taken apart.
    const QPointer leaving = app.app().display().stage().panel("subject2.subject").quickItem();
    tap("subject2.subject");
    ASSERT_EQ(app.screen(), 21);

    ASSERT_FALSE(leaving.isNull()) << "no frame has been drawn since the move";
    EXPECT_FALSE(app.has("subject2.subject"));
    const auto asked = service.requests().size();
    // The item is no longer on the stage, so no press by path can reach it. Its signal is raised
    // directly instead; a handler still connected would send a request or bring up the dimmer.
    QMetaObject::invokeMethod(leaving, "clicked");
    app.settle();
    EXPECT_EQ(service.requests().size(), asked);
    EXPECT_FALSE(app.isBlocked());

    // Taking the shot draws a frame while nothing moves, which is what the old screen waits for.
    // The settle after it gives the deletion its turn, so the pointer is checked last.
    app.shot();
    app.settle();
    EXPECT_TRUE(leaving.isNull());
}

TEST_F(Shell, TheErrorPanelOutlivesRecoveryButThenOnlySlidesAway)
{
    service.fail("login2.php");
    signIn();
    tap("crashed");
    ASSERT_TRUE(inView("errorconnectionmessage"));

    // Puts the overlay up as a chain of the recovered screen could. The panel's button must still
    // work above it, but must leave it standing, since the overlay no longer belongs to the failed
    // sign-in.
    app.app().overlay().showAtOnce();
    tap("errorconnectionmessage.okbutton");
    // One display width to the left, which is out of view.
    EXPECT_EQ(app.get("errorconnectionmessage").x, -800);
    EXPECT_TRUE(app.isBlocked());
}

TEST_F(Shell, TwoQuickTapsAreTwoPresses)
{
    openGroup("MATHS", "10A");
    tap("classmenu.gradebutton.tasksetter");
    // The two presses of a double click come so close together that Qt treats them as one gesture.
    // Both have to count: two steps end at 16, while a lost second press would leave 15.
    QTest::mouseDClick(&app.app().display().window(), Qt::LeftButton, {},
                       app.centreOf("homeworkview.dayup").toPoint());
    EXPECT_EQ(text("homeworkview.homeworkday"), "16");
}

TEST_F(Shell, NothingIsDrawnWhileADialogWaitsOverTheSpinner)
{
    signIn();
    tap("editprofileextras.passwordfinder");
    app.type("findprofile.userid", "A");
    QTest::qWait(100);

    // The frame still owed after the typing is drawn first, so that it does not count against the
    // wait that follows.
    app.drawFrame();
    const int asked = app.framesAskedFor();
    // Waits in real time, during which a spinner left running behind the dialog, or anything else
    // that moves, would ask for frames and raise the count.
    QTest::qWait(700);
    EXPECT_EQ(app.framesAskedFor(), asked);
}

/// A chain that leaves under the busy overlay: the way to its screen from the group list of MATHS 10A, the
/// press that starts it, the panel that leaves and where it ends, and the request that its next step sends.
struct Chain {
    const char* name;
    // Paths tapped after the group's own button; empty when the chain starts at the group's menu.
    QStringList way;
    QString press;
    QString leaving;
    // An x for a panel that slides, where -800 is one display width to the left, or an opacity
    // when fades is set.
    double end;
    // The name under which the service counts the request. The test takes a poll as the next step
    // too, so the request need not be the first sign of it.
    std::string next;
    /// Whether the panel fades out where it stands, so that its end is an opacity.
    bool fades = false;

    // GoogleTest finds this overload and prints the name in its messages instead of the bytes of
    // the struct.
    friend void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }
};

struct Chains : ScreenTest, testing::WithParamInterface<Chain> {};

// Presses while the overlay of the arrival is still fading out, then steps the clock until the
// chain moves on. The next step must wait for the panel's full second; one tied to the end of the
// older fade would come early, with the panel still on its way.
TEST_P(Chains, WaitForTheirSlideThoughTheOverlayWasStillFadingOut)
{
    const Chain& chain = GetParam();
    signIn();
    QStringList way = chain.way;
    // The group's button goes in front, so the way is never empty. For GroupMenu, which adds no
    // paths, this button is itself the last press.
    way.prepend(findGroup(
        app, [this](const QString& path) { tap(path); }, "MATHS", "10A"));
    // All but the last step run to rest. The last is just pressed, so that its arrival can be
    // caught halfway.
    for (const QString& step : way.first(way.size() - 1))
        tap(step);
    app.press(way.last());
    // One second lets the departure end, the replies then let the new screen arrive, and 600 ms
    // lead into the fade of the overlay. The check below guards this timing, because a press after
    // the fade would prove nothing.
    app.advance(1s);
    app.awaitReplies();
    app.advance(600ms);
    const double dimmer = app.get("fadedbackground").alpha;
    ASSERT_TRUE(dimmer > 0 && dimmer < 1) << "the arrival's fade is under way";

    const auto place = [&] {
        const Driver::ItemState leaving = app.get(chain.leaving);
        return chain.fades ? leaving.alpha : leaving.x;
    };
    // A poll's rounds never count as awaited replies, so they count by the app's own tally.
    const Activity& activity = app.app().activity();
    // Both counts are taken before the press, so that requests and poll rounds from the way here
    // do not pass for the chain's next step.
    const int sent = service.count(chain.next);
    const long polled = activity.pollRoundsEnded();
    // Waits for replies first, since a request counts at the service only once it has arrived
    // there. The step has run if its request came, if a poll is going on, or if a poll round has
    // ended since the press.
    const auto hasRun = [&] {
        app.awaitReplies();
        return service.count(chain.next) > sent || activity.isPolling() ||
               activity.pollRoundsEnded() > polled;
    };

    app.press(chain.press);
    auto waited = 0ms;
    double placeBefore = place();
    // Each round notes the place, then moves 10 ms. When the step is first seen at 1000 ms,
    // placeBefore therefore holds the place at 990 ms, the frame before. The limit of two seconds
    // ends the loop for a chain that never goes on.
    while (!hasRun() && waited < 2s) {
        placeBefore = place();
        app.advance(10ms);
        waited += 10ms;
    }
    EXPECT_EQ(waited.count(), 1000) << "milliseconds from the press to the next step";
    // The frame before the end may be a little short of it. A slide is allowed one unit of x, and
    // a fade, which runs from 1 to 0, the same share of its way.
    const double pixel = chain.fades ? 1 / displaySize : 1;
    EXPECT_NEAR(placeBefore, chain.end, pixel) << "where the panel stood in the frame before";
}

// Five chains slide their panel out to -800, and GapGrid fades where it stands, so it ends at
// opacity 0 with fades set. The function at the end turns each name into part of the test's name,
// so names must differ and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , Chains,
    testing::Values(Chain{"GroupMenu", {}, "classmenu.seatingplan", "classmenu", -800, "studentnamec6.php"},
                    Chain{"FeedbackHub",
                          {"classmenu.globalrevision"},
                          "feedbackoption.forumfeedback",
                          "feedbackoption",
                          -800,
                          "forumget2.php"},
                    Chain{"FeedbackHubPad",
                          {"classmenu.globalrevision"},
                          "feedbackoption.abcdpad",
                          "feedbackoption",
                          -800,
                          "feedbackcountb2.php"},
                    Chain{"Forum",
                          {"classmenu.globalrevision", "feedbackoption.forumfeedback"},
                          "forumcard.importantdate1.openforum",
                          "forumcard",
                          -800,
                          "forumstudentname.php"},
                    Chain{"Revision",
                          {"classmenu.classrevision"},
                          "revisionmenu.addrevision",
                          "revisionmenu",
                          -800,
                          "revisionquestion2d.php"},
                    Chain{"GapGrid",
                          {"classmenu.globalrevision", "feedbackoption.gapfeedback",
                           "gapanalysis.importantdate1.openforum",
                           "gapanalysisoverview.skillcontrols.skillforward.forwardbutton"},
                          "gapanalysisoverview.skillcontrols.skillback",
                          "gapanalysisoverview",
                          0,
                          "gapoverview3.php",
                          true}),
    [](const auto& each) { return std::string(each.param.name); });

/// A control of the kit or of a screen, how to reach it from the sign-in screen, and presses and keys that
/// use it and come back to it.
struct KitControl {
    std::string name;
    /// Run by the service first, for a school with more to show.
    std::string sql;
    // Needed along with inGroup, because reach() signs in for this flag alone, before it chooses
    // the group.
    bool signedIn;
    /// Whether the way starts at the menu of MATHS 10A, the sample school's full class.
    bool inGroup = false;
    /// Typed before the presses, as fields and their texts.
    std::vector<std::pair<QString, QString>> typed;
    // Tapped in order before anything is typed, although it stands after the typed texts here.
    QStringList way;
    // The control whose drawing is checked. It need not be among the presses: GapGridMark presses
    // one item and looks at another.
    QString control;
    QStringList presses;
    /// Keys pressed after the presses.
    std::vector<Qt::Key> keys = {};
};

void PrintTo(const KitControl& kit, std::ostream* out)
{
    *out << kit.name;
}

// Holds the steps that the two suites below share: reach() brings the control to rest, pressAll()
// uses it, and look() and isRinged() read it from a drawn frame.
struct KitTest : ScreenTest, testing::WithParamInterface<KitControl> {
    /// In the top bar, where nothing takes the pointer.
    static constexpr QPointF awayFromEveryControl{400, 40};

    void reach()
    {
        const KitControl& kit = GetParam();
        // The data changes before the sign-in and the taps, so the screens on the way load it when
        // they open.
        if (!kit.sql.empty())
            service.sql(kit.sql.c_str());
        if (kit.signedIn)
            signIn();
        if (kit.inGroup)
            chooseGroup(
                app, [this](const QString& path) { tap(path); }, "MATHS", "10A");
        for (const QString& press : kit.way)
            tap(press);
        for (const auto& [field, text] : kit.typed)
            app.type(field, text);
        // The frame that a display draws once all is still, after which a screen shows its live parts.
        app.drawFrame();
        app.settle();
    }
    void pressAll()
    {
        for (const QString& press : GetParam().presses)
            tap(press);
        for (const Qt::Key key : GetParam().keys)
            app.key(key);
    }
    /// The control as drawn, with the room of its focus ring around it.
    QImage look(const QString& path)
    {
        // The margin of four takes in the focus ring, so a ring that comes or goes makes the
        // images differ as well. Rounding outwards keeps pixels that the control covers in part.
        return app.shot().copy(drawnAt(path).adjusted(-4, -4, 4, 4).toAlignedRect());
    }
    /// Whether the focus ring is drawn just left of the control.
    bool isRinged(const QString& path)
    {
        const QRectF drawn = drawnAt(path);
        const QRgb accent = qRgb(0x24, 0x50, 0xb8);
        // One pixel decides: two to the left of the control, at half its height. If the ring's
        // distance or colour changes, this probe has to change with it.
        return colourDistance(app.shot().pixel(int(drawn.left()) - 2, int(drawn.center().y())), accent) < 48;
    }
};

using HoverEndsWithThePointer = KitTest;

// The presses come with no move before them, as a finger makes them.
TEST_P(HoverEndsWithThePointer, WhenTheControlHasBeenUsedAndThePointerMovesAway)
{
    reach();
    const QString& control = GetParam().control;
    // The taps on the way may have left the pointer over the control, so it is moved off before
    // the picture that the later ones are compared with.
    app.move(awayFromEveryControl);
    const QImage before = look(control);

    pressAll();
    app.move(awayFromEveryControl);
    EXPECT_TRUE(look(control) == before);

    // Shows that a highlight does change the picture. Without this, a control that never lights up
    // would pass the comparisons before and after.
    app.move(app.centreOf(control));
    EXPECT_FALSE(look(control) == before) << "a pointer over the control highlights it";
    app.move(awayFromEveryControl);
    EXPECT_TRUE(look(control) == before);
}

// The presses of each row must end with the control where it was first drawn, since whole pictures
// are compared. FactViewerDone, for instance, closes the fact and then opens it again.
INSTANTIATE_TEST_SUITE_P(
    , HoverEndsWithThePointer,
    testing::Values(KitControl{.name = "FactViewerDone",
                               .signedIn = true,
                               .way = {"editprofileextras.interestingfacts"},
                               .control = "factviewer.factdone",
                               .presses = {"factviewer.factdone", "editprofileextras.interestingfacts"}},
                    KitControl{.name = "NewAccount",
                               .signedIn = false,
                               .control = "loginmovie.needtocreatenew",
                               .presses = {"loginmovie.needtocreatenew", "createnewmovie.loginbackbutton"}},
                    KitControl{
                        .name = "Reload", .signedIn = true, .control = "crashed", .presses = {"crashed"}},
                    // A tap on a desk, and on its handle, starts a drag and a turn that end where they began.
                    KitControl{.name = "SeatingDesk",
                               .signedIn = true,
                               .inGroup = true,
                               .way = {"classmenu.seatingplan"},
                               .control = "seatingplan.seat6.seatcontrol",
                               .presses = {"seatingplan.seat6.seatcontrol"}},
                    KitControl{.name = "TurningHandle",
                               .signedIn = true,
                               .inGroup = true,
                               .way = {"classmenu.seatingplan"},
                               .control = "seatingplan.seat6.rotateseat",
                               .presses = {"seatingplan.seat6.rotateseat"}},
                    // The editor goes on from the mark, which is left to the pointer's outline, drawn on
                    // the mark's tile.
                    KitControl{.name = "GapGridMark",
                               .signedIn = true,
                               .inGroup = true,
                               .way = {"classmenu.globalrevision", "feedbackoption.gapfeedback",
                                       "gapanalysis.importantdate1.openforum"},
                               .control = "gapanalysisoverview.data1skill1",
                               .presses = {"gapanalysisoverview.data1i"},
                               .keys = {Qt::Key_Tab, Qt::Key_Tab}}),
    [](const auto& kit) { return kit.param.name; });

using RingOnlyForTheKeyboard = KitTest;

// The press's chain dims the screen, and the control has the keyboard again when the dimmer lifts.
TEST_P(RingOnlyForTheKeyboard, NotAfterAPressThroughTheBusyOverlayButAfterTab)
{
    reach();
    const QString& control = GetParam().control;
    pressAll();
    ASSERT_TRUE(inView(control));
    EXPECT_FALSE(isRinged(control));

    // Tab moves on and Backtab comes back, so now the keyboard has brought the focus to the
    // control. That calls for the ring, where the pointer's press did not.
    app.key(Qt::Key_Tab);
    app.key(Qt::Key_Backtab);
    EXPECT_TRUE(isRinged(control));
    // Space presses the focused control and runs its chain once more. The dimmer takes the
    // keyboard meanwhile, so the control must get back its ring together with the focus.
    app.key(Qt::Key_Space);
    app.settle();
    EXPECT_TRUE(isRinged(control)) << "the keyboard keeps its ring through the chain";
}

// Each press here leaves its control in view, as the test needs. For DatesNext the SQL joins the
// dates with a table of two rows and so adds two copies of each: 5 dates would become 15, which
// gives the forward button pages to turn.
INSTANTIATE_TEST_SUITE_P(
    , RingOnlyForTheKeyboard,
    testing::Values(
        KitControl{.name = "RefusedSignIn",
                   .signedIn = false,
                   .typed = {{"loginmovie.logincentreid", "DEMO"},
                             {"loginmovie.loginuserid", "TEACHER"},
                             {"loginmovie.loginpassword", "9999"}},
                   .control = "loginmovie.loginbutton",
                   .presses = {"loginmovie.loginbutton"}},
        KitControl{
            .name = "DatesNext",
            .sql = "INSERT INTO important_dates (teacher, dated, year_first, event) "
                   "SELECT teacher, dated, year_first, event FROM important_dates, (SELECT 1 UNION SELECT 2)",
            .signedIn = true,
            .way = {"editprofileextras.importantdates"},
            .control = "forward.forwardbutton",
            .presses = {"forward.forwardbutton"}},
        KitControl{.name = "WeekB",
                   .signedIn = true,
                   .way = {"editprofileextras.timetable"},
                   .control = "timetable.weekclip2",
                   .presses = {"timetable.weekclip2"}}),
    [](const auto& kit) { return kit.param.name; });

/// A group of the teacher's whose subject and class are longer than the bar has room for, with the students
/// of MATHS 10A.
namespace longest {
const QString subject = "MATHEMATICSWITHSTATISTICSANDMECHANICSFORTHEFURTHERSTUDYX";
const QString className = "10LONGERCLASSNAMEFORTHEFURTHERMATHEMATICIANSOFTHEYEARXYZ";
// Subject and class in one text, as some bars show them. It is built when the program starts, so
// it has to stay below the two strings it is made from.
const QString group = subject + ' ' + className;

// Must run before the group is opened. In every statement the first mark takes the subject and the
// second the class. The revision cards are copied as well as the students, for the slides and bars
// of the revision screens.
void addTo(TestService& service)
{
    service.sql("INSERT INTO teaching_groups (teacher, subject, class, year) VALUES (1, ?, ?, '10')",
                {subject.toStdString(), className.toStdString()});
    service.sql("INSERT INTO enrolments (student, subject, class) "
                "SELECT student, ?, ? FROM enrolments WHERE subject = 'MATHS' AND class = '10A'",
                {subject.toStdString(), className.toStdString()});
    service.sql(
        "INSERT INTO revision_cards (owner, subject, class, question, answer) "
        "SELECT owner, ?, ?, question, answer FROM revision_cards WHERE subject = 'MATHS' AND class = '10A'",
        {subject.toStdString(), className.toStdString()});
}
} // namespace longest

/// A slide of a panel that holds a line of the bar's title, how to reach it from the menu of MATHS 10A, or of
/// the group with the longest names, and the press that brings the panel back to where it started.
struct BarSlide {
    std::string name;
    QStringList way;
    QString press;
    // May be a button of the screen that the slide leads to, as websiteback is, because it is
    // tapped once the first run has settled.
    QString undo;
    /// The lines of the title that the panel holds.
    QStringList lines;
    bool longestNames = false;
};

void PrintTo(const BarSlide& slide, std::ostream* out)
{
    *out << slide.name;
}

struct BarTitles : ScreenTest, testing::WithParamInterface<BarSlide> {
    /// The bar left of the title's place, where the back arrow is, and right of it, where the reload button
    /// is, in each frame of the slide's first 0.9 s: before its end step, which may send a request.
    std::vector<QImage> edgesThroughSlide()
    {
        app.press(GetParam().press);
        std::vector<QImage> frames;
        // Nine steps with two pictures each give 18 images, the left edge at even places and the
        // right edge at odd ones. The test's message counts on this order.
        for (int tenths = 1; tenths <= 9; ++tenths) {
            app.advance(100ms);
            const QImage shot = app.shot();
            frames.push_back(shot.copy(0, 0, titleX, barHeight));
            frames.push_back(shot.copy(displaySize - titleX, 0, titleX, barHeight));
        }
        // Lets the slide finish, so that the undo press finds its button at rest.
        app.settle();
        return frames;
    }

    static constexpr int titleX = 88;
    static constexpr int barHeight = 88;
};

// The same slide with the panel's title lines hidden draws the same edges.
TEST_P(BarTitles, StayInTheirPlaceClearOfTheBackArrowAndTheReloadButton)
{
    const BarSlide& slide = GetParam();
    if (slide.longestNames) {
        longest::addTo(service);
        openGroup(longest::subject, longest::className);
    } else {
        openGroup("MATHS", "10A");
    }
    for (const QString& press : slide.way)
        tap(press);
    const std::vector<QImage> withTitle = edgesThroughSlide();

    // The undo comes first, because the lines belong to the panel that it brings back. Both runs
    // then start from the same place and differ in the title alone, so any difference at an edge
    // is the title showing there.
    tap(slide.undo);
    for (const QString& line : slide.lines)
        app.app().display().stage().panel(line).hide();
    const std::vector<QImage> without = edgesThroughSlide();

    // The place in the list gives the side and the time: image 5 is odd, so it is the right edge,
    // at 5 / 2 + 1 = 3 tenths of a second.
    for (std::size_t frame = 0; frame < withTitle.size(); ++frame)
        EXPECT_TRUE(withTitle.at(frame) == without.at(frame))
            << (frame % 2 ? "right" : "left") << " edge at " << frame / 2 + 1 << " tenths of a second";
}

const QStringList toQuizzes{"classmenu.globalrevision", "feedbackoption.quizpad"};

// QuizzesOn and QuizzesBack swap press and undo, so that slide is watched in both directions. The
// last row hides lines of two panels, revisionmenu and revisioncardedit, as each holds part of a
// title.
INSTANTIATE_TEST_SUITE_P(
    , BarTitles,
    testing::Values(BarSlide{.name = "LeavingTheGroupMenu",
                             .press = "classmenu.usefulwebsite",
                             .undo = "websiteback",
                             .lines = {"subjectname.subjectname", "classmenu.classy"}},
                    BarSlide{.name = "QuizzesOn",
                             .way = toQuizzes,
                             .press = "forward.forwardbutton",
                             .undo = "quizzesback",
                             .lines = {"quizzes.subjecttitle"}},
                    BarSlide{.name = "QuizzesBack",
                             .way = toQuizzes + QStringList{"forward.forwardbutton"},
                             .press = "quizzesback",
                             .undo = "forward.forwardbutton",
                             .lines = {"quizzes.subjecttitle"}},
                    BarSlide{.name = "RevisionCardsOn",
                             .way = {"classmenu.classrevision", "revisionmenu.addrevision"},
                             .press = "revisionforward.forwardbutton3",
                             .undo = "revisionback",
                             .lines = {"revisioncardedit.revisionsubject"}},
                    BarSlide{.name = "LeavingTheGroupMenuWithTheLongestNames",
                             .press = "classmenu.usefulwebsite",
                             .undo = "websiteback",
                             .lines = {"subjectname.subjectname", "classmenu.classy"},
                             .longestNames = true},
                    BarSlide{.name = "RevisionCardsWithTheLongestNames",
                             .way = {"classmenu.classrevision"},
                             .press = "revisionmenu.addrevision",
                             .undo = "revisionback",
                             .lines = {"revisionmenu.revisionsubject", "revisionmenu.recordfocusname",
                                       "revisioncardedit.revisionsubject"},
                             .longestNames = true}),
    [](const auto& slide) { return slide.param.name; });

/// A screen reached from the menu of the group with the longest names, the texts of its bar that hold them,
/// and the words that say what the screen shows.
struct LongBar {
    std::string name;
    QStringList way;
    /// Each is shown shortened, ending in "…".
    QStringList elided;
    /// Each is shown whole, less the spaces at its ends.
    QStringList whole;
};

void PrintTo(const LongBar& bar, std::ostream* out)
{
    *out << bar.name;
}

struct BarLines : ScreenTest, testing::WithParamInterface<LongBar> {
    void SetUp() override
    {
        // The group has to be in the service before openGroup looks for it.
        longest::addTo(service);
        openGroup(longest::subject, longest::className);
        for (const QString& press : GetParam().way)
            tap(press);
    }

    /// The texts drawn in the top bar, with where they are drawn.
    std::vector<std::pair<QQuickItem*, QRectF>> barTexts()
    {
        // Qt Quick brings pending layout up to date when it draws a frame. Without one, positions
        // and the truncated flag could be those of an earlier state.
        app.drawFrame();
        QQuickItem* const display = app.app().display().stage().quickItem();
        std::vector<std::pair<QQuickItem*, QRectF>> found;
        std::vector<QQuickItem*> next{display};
        while (!next.empty()) {
            QQuickItem* const item = next.back();
            next.pop_back();
            // Being hidden or fully transparent holds for everything inside an item too, so the
            // walk drops it before its children are added.
            if (!item->isVisible() || item->opacity() == 0)
                continue;
            for (QQuickItem* const child : item->childItems())
                next.push_back(child);
            // Panels move, so places are compared in the display's coordinates. A text counts when
            // it ends within the bar's height and overlaps the display sideways; one from -700 to
            // -500, on a panel slid away, does not.
            const QRectF drawn = item->mapRectToItem(display, item->boundingRect());
            // The class has no public header in Qt, so it is recognised by its name, and its
            // values are read as properties below.
            if (item->inherits("QQuickText") && !shownText(item).isEmpty() && drawn.bottom() <= barHeight &&
                drawn.right() > 0 && drawn.left() < displaySize)
                found.emplace_back(item, drawn);
        }
        return found;
    }
    static QString shownText(const QQuickItem* text) { return text->property("text").toString(); }
    static bool isElided(const QQuickItem* text) { return text->property("truncated").toBool(); }
    // Compares the whole text that the item was given, without the spaces at its ends. Qt leaves
    // that text as it is when it draws an ellipsis, so a shortened name is looked up by its full
    // form. Gives null if no text in the bar matches.
    const QQuickItem* barText(const QString& shown)
    {
        for (const auto& [text, drawn] : barTexts()) {
            if (shownText(text).trimmed() == shown)
                return text;
        }
        return nullptr;
    }

    // The same width is kept free on the right, so the title's place runs from 88 to 800 - 88 =
    // 712.
    static constexpr int titleX = 88;
    static constexpr int barHeight = 88;
    static constexpr int displaySize = 800;
};

TEST_P(BarLines, EndInAnEllipsisWithinTheirPlaceAndKeepWhatTheScreenShows)
{
    const LongBar& bar = GetParam();
    for (const auto& [text, drawn] : barTexts()) {
        // Skips a text just when it lies wholly in one of the outer strips. One that reaches from
        // 80 to 200 goes on to the checks and fails at its left edge.
        if (drawn.right() <= titleX || drawn.left() >= displaySize - titleX)
            continue; // the back arrow's and the reload button's glyphs
        EXPECT_GE(drawn.left(), titleX) << shownText(text).toStdString();
        EXPECT_LE(drawn.right(), displaySize - titleX)
            << "cut at the place's edge: " << shownText(text).toStdString();
    }
    for (const QString& shown : bar.elided) {
        const QQuickItem* const text = barText(shown);
        ASSERT_TRUE(text) << shown.toStdString() << " is not in the bar";
        EXPECT_TRUE(isElided(text)) << shown.toStdString();
    }
    for (const QString& shown : bar.whole) {
        const QQuickItem* const text = barText(shown);
        ASSERT_TRUE(text) << shown.toStdString() << " is not in the bar";
        EXPECT_FALSE(isElided(text)) << shown.toStdString();
        // A text that is not set to shorten never reports being cut, even in too narrow a box. Its
        // width is therefore also held against the natural width in its own font, with one unit
        // allowed for rounding. The spaces at its ends are measured too.
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        EXPECT_GE(text->width(), metrics.horizontalAdvance(shownText(text)) - 1)
            << "given too little room: " << shown.toStdString();
    }
}

const QStringList toFirstRecord{"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent"};

// The rows give full names for shortened texts as well, since barText() looks for those. The same
// name may be cut on one screen and whole on another: GroupMenu shortens the subject, while
// StudentRecord has room for it.
INSTANTIATE_TEST_SUITE_P(
    , BarLines,
    testing::Values(
        LongBar{.name = "GroupMenu", .elided = {longest::subject}, .whole = {longest::className}},
        LongBar{.name = "ClassRegister", .way = {"classmenu.myrevision"}, .elided = {longest::group}},
        LongBar{.name = "ResultsRegister",
                .way = {"classmenu.globalrevision", "feedbackoption.abcdpad", "waitingmessage.nobutton"},
                .elided = {longest::group},
                .whole = {"· Going back to Live feedback clears these answers"}},
        LongBar{.name = "LiveFeedback",
                .way = {"classmenu.globalrevision"},
                .elided = {longest::subject, longest::className},
                .whole = {"Live feedback"}},
        LongBar{.name = "Revision",
                .way = {"classmenu.classrevision"},
                .elided = {longest::subject, longest::className}},
        LongBar{.name = "YourCards",
                .way = {"classmenu.classrevision", "revisionmenu.addrevision"},
                .elided = {longest::subject, longest::className},
                .whole = {"· Your cards"}},
        LongBar{.name = "ClassCards",
                .way = {"classmenu.classrevision", "revisionmenu.classrevision"},
                .elided = {longest::subject, longest::className},
                .whole = {"· Revising your class's cards"}},
        LongBar{.name = "ClassMindMaps",
                .way = {"classmenu.classrevision", "revisionmenu.revisemindmap"},
                .elided = {longest::subject, longest::className},
                .whole = {"· Class mind maps"}},
        LongBar{.name = "NewMindMap",
                .way = {"classmenu.classrevision", "revisionmenu.addmindmap", "mindmapedit.addtolist"},
                .elided = {longest::group},
                .whole = {"· New mind map"}},
        LongBar{.name = "Quizzes",
                .way = {"classmenu.globalrevision", "feedbackoption.quizpad"},
                .whole = {longest::className}},
        LongBar{.name = "StudentRecord", .way = toFirstRecord, .whole = {longest::subject}},
        LongBar{.name = "Targets",
                .way = toFirstRecord + QStringList{"record.targets"},
                .whole = {longest::subject, "targets"}},
        LongBar{.name = "SeatingPlan", .way = {"classmenu.seatingplan"}, .elided = {longest::group}}),
    [](const auto& bar) { return bar.param.name; });

} // namespace
