/*
 * Tests the sanctions plan without a screen, from the list in the service's reply to the form that
 * would be saved. The list starts with four items for each of 33 desks: id, x, y and angle. From
 * position 132 come ten for each of 33 students: name, id and eight counts. A desk finds its
 * student by id, and the counts belong to the student.
 */
#include "screens/seating/Sanctions.h"

#include "support/Printers.h"

namespace {

using testing::Each;
using testing::ElementsAre;

/// A plan from a reply that has `filler` everywhere but at the given positions.
Sanctions sanctionsOf(const std::map<int, QString>& given, const QString& filler = {})
{
    // 33 * 4 + 33 * 10 = 462.
    QStringList items(462, filler);
    for (const auto& [position, item] : given)
        items[position] = item;
    return Sanctions(ListReply(items.join(',')));
}

TEST(Sanctions, ReadsNumbersAsNumbersAndNeverBelowZero)
{
    // Desk 33 starts at 32 * 4 = 128 and student 33 at 132 + 32 * 10 = 452. The ids "42" and "042"
    // match because they are compared as numbers. What is negative, not finite or no number reads
    // as 0.
    const Sanctions plan = sanctionsOf({{128, "42"},
                                        {129, "10.5"},
                                        {130, "NaN"},
                                        {131, "450"},
                                        {452, "ZOE"},
                                        {453, "042"},
                                        {454, "3.0"},
                                        {455, "-2"},
                                        {456, "many"},
                                        {457, "1e999"},
                                        {461, "2.5"}});
    EXPECT_EQ(plan.placement(33).position, QPointF(10.5, 0));
    EXPECT_EQ(plan.placement(33).angle, 450);
    EXPECT_EQ(plan.face(33).name, "ZOE");
    EXPECT_THAT(plan.face(33).counts, ElementsAre("3", "0", "0", "0", "0", "0", "0", "2.5"));
    EXPECT_EQ(plan.form().value(u"seatsanctionid33"), "42");
    EXPECT_EQ(plan.form().value(u"seatsanctionequipment33"), "0");
    EXPECT_EQ(plan.form().value(u"seatsanctionbehaviour33"), "0");
}

TEST(Sanctions, ATapCountsForTheFirstStudentWithTheDesksId)
{
    // Desks 1 and 2 and students 1 and 2 all have the id 7. The step down at zero must leave no
    // debt, or the two steps up would end at 1 instead of 2.
    Sanctions plan = sanctionsOf({{0, "7"}, {4, "7"}, {132, "ANN"}, {133, "7"}, {142, "TWIN"}, {143, "7"}});
    plan.choose({.category = 4, .step = -1});
    plan.tap(1);
    plan.choose({.category = 4, .step = 1});
    plan.tap(1);
    plan.tap(2);
    EXPECT_THAT(plan.face(1).counts, ElementsAre("0", "0", "0", "0", "2", "0", "0", "0"));
    EXPECT_EQ(plan.form().value(u"seatsanctionmobile1"), "2");
    EXPECT_EQ(plan.form().value(u"seatsanctionmobile2"), "0");
}

TEST(Sanctions, ADeskThatMatchesNobodyIsMarkedButShowsAndCountsNothing)
{
    // With and without unused places in the list.
    for (const char* filler : {"", "5"}) {
        // With the empty filler the unused students have empty ids, which an empty desk id must
        // not match. An id that is a number but matches nobody, 1234, is shown in place of the
        // name.
        Sanctions plan = sanctionsOf({{0, ""}, {4, "NaN"}, {8, "1234"}}, filler);
        const QByteArray loaded = plan.form().encode();
        plan.choose({.category = 0, .step = 1});
        for (const auto& [desk, name] : {std::pair(1, ""), {2, ""}, {3, "1234"}}) {
            plan.tap(desk);
            EXPECT_TRUE(plan.face(desk).isMarked);
            EXPECT_EQ(plan.face(desk).name, name);
            EXPECT_THAT(plan.face(desk).counts, Each(QString()));
        }
        EXPECT_EQ(plan.form().encode(), loaded);
    }
}

} // namespace
