#include "app/AppController.h"
#include "platform/Items.h"
#include "support/ScreenTest.h"
#include "support/Ways.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>

namespace {

using DriverTest = ScreenTest;

/// How many pixels of the area differ between two shots.
int changedBetween(const QImage& first, const QImage& second,
                   const QRect& area = QRect(0, 0, int(displaySize), int(displaySize)))
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            changed += first.pixel(x, y) != second.pixel(x, y);
    }
    return changed;
}

/// Runs events, but not the clock, for a while of the wall clock's time.
void waitAWhile(Driver& app)
{
    QElapsedTimer time;
    time.start();
    app.waitUntil([&] { return time.hasExpired(100); });
}

/// How many pixels of the area differ between a shot and one a while later, with events run between them.
int changedInASecondShot(Driver& app, const QRect& area = QRect(0, 0, int(displaySize), int(displaySize)))
{
    const QImage first = app.shot();
    waitAWhile(app);
    return changedBetween(first, app.shot(), area);
}

TEST_F(DriverTest, AShotShowsTheDisplayAsItStandsWithNothingOfAnEarlierFrame)
{
    signIn();
    EXPECT_EQ(changedInASecondShot(app), 0) << "the group list";
    chooseGroup(
        app, [this](const QString& path) { tap(path); }, "MATHS", "10A");
    EXPECT_EQ(changedInASecondShot(app), 0) << "the group menu";

    // The plans slide as one picture, which is taken apart once all is still.
    tap("classmenu.seatingplan");
    EXPECT_EQ(changedInASecondShot(app), 0) << "the seating plan";
    tap("seatinglogout.logoutbutton");
    EXPECT_EQ(changedInASecondShot(app), 0) << "the group menu, back from the plan";
    tap("classmenu.seatingplan2");
    EXPECT_EQ(changedInASecondShot(app), 0) << "the sanctions plan";
    tap("seatinglogout.logoutbutton");

    app.press("classmenu.seatingplan");
    app.advance(1s);
    app.awaitReplies();
    app.advance(400ms);
    ASSERT_DOUBLE_EQ(app.app().display().stage().panel("seatingplan").quickItem()->x(), 548.7);
    ASSERT_GT(app.get("loadingbar").alpha, 0) << "the spinner is up";
    // The spinner turns with the clock alone, and the picture's edge, which stands on part of a pixel, is
    // drawn once for the frame.
    EXPECT_EQ(changedInASecondShot(app), 0) << "the plan, halfway in, the menu halfway out, and the spinner";
}

/// The group list's fact viewer, with a fact too long for the display.
struct ScrollingFactTest : DriverTest {
    static constexpr const char* fact = "factviewer.factcomment";

    void SetUp() override
    {
        signIn();
        QString words;
        while (words.size() < 3000)
            words += QString("fact%1 ").arg(words.size());
        service.answerStatus("interestingfact.php", words.left(3000).toStdString());
        tap("editprofileextras.interestingfacts");
    }

    /// How far the fact has scrolled.
    double scrolled()
    {
        QQuickItem* view = findItem(app.app().display().stage().quickItem(), QString(fact));
        while (view && !view->property("contentY").isValid())
            view = view->parentItem();
        if (!view)
            throw Driver::Error("the fact does not scroll");
        return view->property("contentY").toDouble();
    }

    /// A short quick drag up the fact, which it carries on alone.
    void flick()
    {
        const QPointF start = app.centreOf("factviewer.factdone") - QPointF(0, 150);
        app.down(start);
        for (int step = 1; step <= 3; ++step)
            app.move(start - QPointF(0, 20 * step));
        app.up(start - QPointF(0, 60));
    }
};

TEST_F(ScrollingFactTest, SettleWaitsUntilAFlickHasEndedAndAShotMovesNothing)
{
    flick();
    const double released = scrolled();
    app.settle();
    const double settled = scrolled();
    EXPECT_GT(settled, released + 60) << "the flick carried on after the release";

    const QImage first = app.shot();
    waitAWhile(app);
    const QImage second = app.shot();
    EXPECT_EQ(scrolled(), settled);
    EXPECT_EQ(changedBetween(first, second), 0);
    app.settle();
    EXPECT_EQ(scrolled(), settled);
    EXPECT_EQ(changedBetween(first, app.shot()), 0);
}

TEST_F(ScrollingFactTest, AdvanceMovesAFlickByExactlyTheTimeGiven)
{
    flick();
    std::vector<double> at{scrolled()};
    app.advance(100ms);
    at.push_back(scrolled());
    app.advance(30ms);
    app.advance(70ms);
    at.push_back(scrolled());
    app.shot();
    waitAWhile(app);
    EXPECT_EQ(scrolled(), at.back()) << "a shot or the wall clock moved the flick";
    app.advance(100ms);
    at.push_back(scrolled());

    // Slowing evenly, it goes as much less far in each tenth of a second.
    const double first = at[1] - at[0];
    const double second = at[2] - at[1];
    const double third = at[3] - at[2];
    EXPECT_GT(third, 0);
    EXPECT_LT(second, first);
    EXPECT_NEAR(first - second, second - third, 1e-6);
    app.settle();
    EXPECT_GT(scrolled(), at[3]);
}

TEST_F(DriverTest, AdvanceTurnsTheSpinnerByTheTimeGivenAndNothingElseDoes)
{
    signIn();
    service.hold("interestingfact.php");
    app.press("editprofileextras.interestingfacts");
    app.advance(1s);
    ASSERT_GT(app.get("loadingbar").alpha, 0);
    const double turned = app.get("loadingbar.spiral").rotation;

    EXPECT_EQ(changedInASecondShot(app), 0);
    EXPECT_EQ(app.get("loadingbar.spiral").rotation, turned);

    app.advance(250ms);
    EXPECT_DOUBLE_EQ(std::fmod(app.get("loadingbar.spiral").rotation - turned + 360, 360), 90);
    service.restore("interestingfact.php");
    app.settle();
    EXPECT_TRUE(inView("factviewer.factdone"));
}

/// Qt Quick's own animations of every kind, each moving the x of an item from 0.
struct Animation {
    const char* name;
    const char* layout;
    double settled;       // where settle leaves it
    double aQuarterLater; // and advance(250ms) after that
};

void PrintTo(const Animation& animation, std::ostream* out)
{
    *out << animation.name;
}

class QtQuickAnimations : public DriverTest, public testing::WithParamInterface<Animation> {};

TEST_P(QtQuickAnimations, RunOnTheClockAloneAndSettleWaitsForThoseThatEnd)
{
    QQuickItem& stage = *app.app().display().stage().quickItem();
    QQmlComponent layout(qmlEngine(&stage));
    layout.setData(QByteArray("import QtQuick\nItem {\n") + GetParam().layout + "\n}", {});
    const std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(layout.create()));
    ASSERT_TRUE(item) << layout.errorString().toStdString();
    item->setParentItem(&stage);

    app.shot();
    waitAWhile(app);
    EXPECT_EQ(item->x(), 0) << "moved by a shot or the wall clock";
    app.settle();
    EXPECT_EQ(item->x(), GetParam().settled);
    app.advance(250ms);
    EXPECT_EQ(item->x(), GetParam().aQuarterLater);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, QtQuickAnimations,
    testing::Values(
        Animation{"Once", "NumberAnimation on x { from: 0; to: 100; duration: 500 }", 100, 100},
        Animation{"ForEver",
                  "NumberAnimation on x { from: 0; to: 100; duration: 1000; loops: Animation.Infinite }", 0,
                  25},
        Animation{"AfterAPause",
                  "SequentialAnimation on x { PauseAnimation { duration: 300 } "
                  "NumberAnimation { from: 0; to: 100; duration: 200 } }",
                  100, 100},
        Animation{"Timer", "Timer { interval: 600; running: true; onTriggered: parent.x = 100 }", 100, 100},
        Animation{"RepeatingTimer",
                  "Timer { interval: 200; running: true; repeat: true; onTriggered: parent.x += 1 }", 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
