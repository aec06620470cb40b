/*
 * Works the sanctions plan as a teacher would, and checks both the screen and what the service
 * stores. A test picks a category and a direction, taps desks and saves. Each mode stays on until
 * another is picked or a save succeeds. Counts that were not saved are gone when the plan is
 * opened again.
 */
#include "support/ScreenTest.h"

namespace {

struct SanctionsPlanTest : ScreenTest {
    void openPlan()
    {
        // The counts must go before the plan is opened, since it reads them as it loads and the
        // tests count from zero.
        service.sql("DELETE FROM sanctions");
        openGroup("MATHS", "10A");
        tap("classmenu.seatingplan2");
    }

    static QString item(const QString& path) { return "seatingplan2." + path; }
    bool isMarked(const QString& seat) { return app.get(item(seat + ".seatcontrol")).picture == 2; }

    const std::string savePath = "studentnamedetention3save.php";
};

TEST_F(SanctionsPlanTest, EachModeCountsItsOwnCategoryAndTheSaveKeepsIt)
{
    openPlan();
    EXPECT_EQ(app.get(item("seat31")).rotation, 370) << "the layout is the seating plan's";
    app.press(item("seat2.seatcontrol"));
    EXPECT_TRUE(isMarked("seat2"));

    const QStringList categories{"lateness", "equipment", "behaviour", "homework",
                                 "mobile",   "uniform",   "truancy",   "defiance"};
    // The taps up are one more than the count wanted, because the tap in the down mode takes one
    // off again: lateness gets 2 - 1 = 1, and defiance, the eighth, 9 - 1 = 8.
    for (int times = 2; const QString& category : categories) {
        const QString indicator = item(category == "lateness" ? "late" : category);
        app.press(item(category.first(1) + "up"));
        EXPECT_TRUE(inView(indicator + "up"));
        for (int tapped = 0; tapped < times; ++tapped)
            app.press(item("seat2." + category));
        app.press(item(category.first(1) + "down"));
        EXPECT_TRUE(inView(indicator + "down"));
        EXPECT_FALSE(inView(indicator + "up"));
        app.press(item("seat2.nameseat"));
        ++times;
    }

    tap(item("savesubjectprofile"));
    // An id and eight counts for each of 33 desks make 297 of these.
    EXPECT_EQ(service.last(savePath).size(), 300u);
    EXPECT_FALSE(isMarked("seat2"));
    EXPECT_FALSE(inView(item("defiancedown")));
    app.press(item("seat2.seatcontrol"));
    EXPECT_EQ(text(item("seat2.defiance")), "8") << "the save ended the mode";

    // This count is left unsaved, so lateness must read 1 again once the plan is reopened.
    app.press(item("lup"));
    app.press(item("seat2.seatcontrol"));
    app.press("seatinglogout.logoutbutton");
    app.advance(1s);
    EXPECT_EQ(app.get("classmenu").x, -800);
    app.settle();
    tap("classmenu.seatingplan2");
    EXPECT_FALSE(isMarked("seat2"));
    for (int count = 0; const QString& category : categories)
        EXPECT_EQ(text(item("seat2." + category)), QString::number(++count));
}

TEST_F(SanctionsPlanTest, AShortReplyOrARefusedSaveLeavesTheOverlayUp)
{
    // One item fewer than the 462 of a whole reply.
    service.answerList("studentnamedetention3.php", QStringList(461));
    openPlan();
    EXPECT_TRUE(app.isBlocked());
    service.restore("studentnamedetention3.php");
    tap("crashed");

    service.answerStatus(savePath, "false");
    app.press(item("bup"));
    app.press(item("seat1.seatcontrol"));
    tap(item("savesubjectprofile"));
    EXPECT_TRUE(app.isBlocked());
    EXPECT_TRUE(isMarked("seat1"));
    EXPECT_TRUE(inView(item("behaviourup")));
}

TEST_F(SanctionsPlanTest, TheServiceRefusesMalformedCountsAndSkipsStrangers)
{
    openPlan();
    tap(item("savesubjectprofile"));
    const Variables sent = service.last(savePath);
    const auto savedWith = [&](Variables changes) {
        // `insert` keeps the keys already in `changes`, so the changed values win and the last
        // save supplies the rest.
        changes.insert(sent.begin(), sent.end());
        return service.status(savePath, changes);
    };
    for (const Variables::value_type& change :
         Variables{{"centreid", "HILL"}, {"seatsanctionid1", ""}, {"seatsanctiondefiance33", "-1"}})
        EXPECT_EQ(savedWith({change}), "false") << change.first;

    // A student of another group is no error: the save succeeds, but no row is stored for that
    // desk.
    const auto stranger = service.sql("SELECT student FROM enrolments WHERE class = '10B'").at(0).at(0);
    EXPECT_EQ(savedWith({{"seatsanctionid33", stranger}}), "true");
    EXPECT_EQ(service.sql("SELECT student FROM sanctions").size(), 32u);
}

} // namespace
