/*
 * Spins the name globe through the app against a test service and checks which names come up and
 * how the globe ends up placed and turned. A test opens a hub, follows the jump button and then
 * calls spin(), on the sample data or on a list it has prepared. A prepared list is 32 name slots
 * followed by the total.
 */
#include "screens/FeedbackTest.h"

namespace {

constexpr char names[] = "studentnameb2.php";

struct NameSpinnerTest : FeedbackTest {
    QString spin()
    {
        tap("spinner");
        return text("world.name1");
    }
};

TEST_F(NameSpinnerTest, PicksEveryoneInALargeClassOnceBeforeAnyoneTwice)
{
    openHub("PHYSICS", "11B");
    tap("feedbackoption.jumpto");
    // Each request asks for 32 numbers counted from 0, so the second ends at 32 + 31 = 63.
    ASSERT_EQ(service.count(names), 2);
    EXPECT_EQ(service.requests(names).front().variables().at("studentnumber1"), "0");
    EXPECT_EQ(service.last(names).at("studentnumber32"), "63");

    QStringList everyone;
    for (const auto& name : service.sql(
             "SELECT name FROM accounts JOIN enrolments ON student = accounts.id WHERE class = '11B'"))
        everyone += QString::fromStdString(name[0]);
    std::array<QStringList, 2> rounds;
    for (QStringList& round : rounds) {
        while (round.size() < everyone.size())
            round += spin();
        EXPECT_THAT(round, testing::UnorderedElementsAreArray(everyone));
    }
    // Both rounds hold the same names, so this compares their order.
    EXPECT_NE(rounds[0], rounds[1]);
}

TEST_F(NameSpinnerTest, AnEarlySpinAndADoubleTapLeaveTheGlobeInPlaceAndUpright)
{
    // Slots count from 0 and the total is 1, so the name expected is in slot 1 and NOBODY in slot
    // 0 must not come up.
    service.answerList(names, QStringList{"NOBODY", "ONLY"} + QStringList(30, "") << "1");
    openHub();
    app.press("feedbackoption.jumpto");
    app.advance(1s);
    app.awaitReplies();
    app.advance(200ms);
    app.press("spinner");
    app.advance(500ms);
    EXPECT_EQ(spin(), "ONLY");

    const auto world = app.get("world");
    EXPECT_EQ(QPointF(world.x, world.y), QPointF(240, 368.3));
    // Two whole turns of 360, one for the early press and one for the spin after it.
    EXPECT_EQ(world.rotation, 720);

    tap("crashed");
    EXPECT_EQ(text("world.name1"), "ONLY");
    EXPECT_EQ(app.get("world").rotation, 0);
    EXPECT_EQ(entranceAfter("shuffleback", "feedbackoption"), -800);
    tap("feedbackoption.jumpto");
    EXPECT_EQ(text("world.name1"), "");
}

TEST_F(NameSpinnerTest, TurnsWithoutANameWhenThereIsNoneToShow)
{
    openHub("SCIENCE", "7E");
    tap("feedbackoption.jumpto");
    EXPECT_EQ(spin(), "");
    EXPECT_EQ(app.get("world").rotation, 360);

    // No number, a negative one, and one too large for 32 bits.
    for (const char* total : {"many", "-5", "99999999999"}) {
        service.answerList(names, QStringList(32, "") << total);
        tap("crashed");
        EXPECT_EQ(spin(), "") << total;
    }
}

} // namespace
