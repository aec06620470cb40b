#include "app/AppController.h"
#include "platform/Items.h"
#include "support/ScreenTest.h"
#include "support/Ways.h"

#include <QImage>
#include <QQuickItem>

namespace {

using DriverTest = ScreenTest;

/// How many pixels of the area differ between a shot and the one that follows it.
int changedInASecondShot(Driver& app, const QRect& area = QRect(0, 0, int(displaySize), int(displaySize)))
{
    const QImage first = app.shot();
    const QImage second = app.shot();
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            changed += first.pixel(x, y) != second.pixel(x, y);
    }
    return changed;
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
    // Right of the picture's edge, which stands on part of a pixel and is laid over itself again in each
    // frame, and of the spinner, which turns in its own time.
    EXPECT_EQ(changedInASecondShot(app, QRect(QPoint(550, 0), QPoint(799, 799))), 0)
        << "the plan, halfway in";
}

} // namespace
