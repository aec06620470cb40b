/*
 * Checks a seating plan on its own, with neither a screen nor a service. Every plan comes from
 * planOf, which lays out a reply of 430 comma-separated texts. The tests change it through toggle,
 * pick, tap and turn, then read it as faces and placements or as the form to be saved. A student's
 * marks are kept by place in the list, while a desk holds only an id, so most tests set the number
 * of a desk against that of a list place.
 */
#include "screens/seating/Seating.h"

#include "support/Printers.h"

namespace {

using Tool = Seating::Tool;
using Gender = Seating::Gender;

/// A plan from a reply that is empty but for the items at the given positions.
Seating planOf(const std::map<int, QString>& given)
{
    // The last position used is 429, the gender at list place 33. Items are joined by commas, so a
    // given item must hold none, or those after it would move along.
    QStringList items(430);
    for (const auto& [position, item] : given)
        items[position] = item;
    return Seating(ListReply(items.join(',')));
}

/// ANN (id 101), who has no marks, sits at desks 1 and 2.
Seating annAtTwoDesks()
{
    return planOf({{0, "ANN"}, {364, "101"}, {34, "101"}, {42, "101"}});
}

// The tool must not be in hand already, as a second toggle would put it down. A tap releases it,
// so calls can follow one another.
void use(Seating& plan, Tool tool, int desk)
{
    plan.toggle(tool);
    plan.tap(desk);
}

TEST(Seating, GradesStandAgainstTheirTargets)
{
    using enum Standing;
    // C2 is one step short of C1 and amber; C3 is two short and red. A text that is no grade, on
    // either side, gives none.
    const std::tuple<const char*, const char*, Standing> cases[] = {
        {"7", "7", green},    {"A*", "A", green}, {"B.0", "B", green}, {"C2", "C1", amber},
        {"C.8", "8C", amber}, {"C.7", "8C", red}, {"6B", "7", red},    {"C3", "C1", red},
        {"U", "U1", red},     {"6b", "6B", red},  {"", "C", none},     {"C", "", none},
        {"N/A", "C", none},   {"C", "N/A", none}, {"1", "1e308", red},
    };
    for (const auto& [current, target, standing] : cases)
        EXPECT_EQ(standingOf(current, target), standing) << current << " against " << target;
}

TEST(Seating, FlagsTravelWithTheListPlaceAndShowOnTheStudentsDesk)
{
    // Names fill positions 0 to 32, and ids 364 to 396. Each desk takes eight positions from 34
    // on, so the id at desk 33 is at 34 + 32 * 8 = 290. ANN, first in the list, sits there, and
    // ZOE, last in the list, at desk 1.
    const Seating plan = planOf({{0, "ANN"},
                                 {364, "101"},
                                 {35, "1"},
                                 {298, "B"},
                                 {299, "A"},
                                 {397, "1"},
                                 {32, "ZOE"},
                                 {396, "133"},
                                 {294, "1"},
                                 {362, "C"},
                                 {363, "D"},
                                 {429, "2"},
                                 {34, "133"},
                                 {290, "101"},
                                 {42, "0101"}});
    EXPECT_EQ(plan.face(33), (Seating::Face{"ANN", "B", "A", {true, false, false, false}, Gender::boy}));
    EXPECT_EQ(plan.face(1), (Seating::Face{"ZOE", "C", "D", {false, false, false, true}, Gender::girl}));
    EXPECT_EQ(plan.face(2), Seating::Face()) << "ids are texts";
    // The flags are saved under the list place, 1 for ANN, though she sits at desk 33.
    EXPECT_EQ(plan.form().value(u"seat1eal"), "1");
    EXPECT_EQ(plan.form().value(u"seat33pp"), "1");
}

TEST(Seating, ListsAsManyRowsAsTheCountSays)
{
    // A fraction is cut off, but any number other than zero lists at least one row: 0.5 and -4
    // both give 1. A count that is no number lists none, yet does not make the group empty.
    const struct {
        const char* count;
        int rows;
        bool hasUnlisted = false;
        bool isEmpty = false;
    } cases[] = {{"", 0, false, true},
                 {"0", 0, false, true},
                 {" 0.0 ", 0, false, true},
                 {"12x", 0},
                 {"none", 0},
                 {"12.5", 12},
                 {"-4", 1},
                 {"0.5", 1},
                 {"32", 32},
                 {"33", 33},
                 {"40", 33, true},
                 {"1e300", 33, true}};
    for (const auto& [count, rows, hasUnlisted, isEmpty] : cases) {
        const Seating plan = planOf({{0, "ANN"}, {33, count}});
        EXPECT_EQ(plan.listedRows(), rows) << count;
        EXPECT_EQ(plan.hasUnlistedStudents(), hasUnlisted) << count;
        EXPECT_EQ(plan.isEmptyGroup(), isEmpty) << count;
    }
}

TEST(Seating, UntouchedPositionsGoBackAsLoadedAndNoNumberAsZero)
{
    const Seating plan =
        planOf({{39, "-120.50"}, {41, "90.0"}, {47, "NaN"}, {48, "1e999"}, {49, "Infinity"}});
    EXPECT_EQ(plan.placement(1).position, QPointF(-120.5, 0));
    EXPECT_EQ(plan.placement(2).position, QPointF(0, 0));
    EXPECT_THAT(plan.form().encode().toStdString(),
                testing::AllOf(testing::HasSubstr("seat1x=-120.50&seat1y=&seat1angle=90&"),
                               testing::HasSubstr("seat2x=0&seat2y=0&seat2angle=0&")));
}

TEST(Seating, ATurnPointsTheDeskAtThePointerWithoutReducingTheAngle)
{
    Seating plan = planOf({{39, "100"}, {40, "200"}});
    // The angles fit 270 plus atan2(dy, dx) in degrees, with y growing downwards: a pointer 50 to
    // the left gives 180 + 270 = 450. On the desk itself both differences are 0, which leaves 270.
    const std::pair<QPointF, double> cases[] = {
        {{100, 250}, 360}, {{150, 200}, 270}, {{100, 150}, 180}, {{50, 200}, 450}, {{100, 200}, 270}};
    for (const auto& [pointer, angle] : cases) {
        plan.turn(1, pointer);
        EXPECT_EQ(plan.placement(1).angle, angle);
    }
}

TEST(Seating, AToolChangesTheStudentAtEveryDeskOfTheirs)
{
    Seating plan = annAtTwoDesks();
    use(plan, Tool::fsm, 1);
    EXPECT_TRUE(plan.face(2).flags[2]);
    use(plan, Tool::fsm, 2);
    EXPECT_FALSE(plan.face(1).flags[2]);
    EXPECT_EQ(plan.form().value(u"seat1fsm"), "0");

    // Choosing the gender already set clears it, so the second boy saves 0.
    const std::tuple<Tool, Gender, const char*> steps[] = {
        {Tool::girl, Gender::girl, "2"}, {Tool::boy, Gender::boy, "1"}, {Tool::boy, Gender::none, "0"}};
    for (const auto& [tool, shown, saved] : steps) {
        use(plan, tool, 1);
        EXPECT_EQ(plan.face(2).gender, shown);
        EXPECT_EQ(plan.form().value(u"seat1gender"), saved);
    }
}

TEST(Seating, AToolOnAnEmptyDeskIsOnlyDisarmed)
{
    Seating plan = annAtTwoDesks();
    use(plan, Tool::eal, 3);
    EXPECT_FALSE(plan.isArmed(Tool::eal));
    EXPECT_EQ(plan.face(3), Seating::Face());
    // A fresh plan encodes to the same text, so the tap wrote nothing anywhere in the form.
    EXPECT_EQ(plan.form().encode(), annAtTwoDesks().form().encode());
}

TEST(Seating, OnlyTheLastChoiceIsInHand)
{
    Seating plan = annAtTwoDesks();
    // Each choice replaces the one before, and the second toggle of sen puts it down. The tap
    // therefore finds nothing in hand, and ANN keeps her desk without a flag.
    plan.pick(Seating::emptyEntry);
    plan.toggle(Tool::eal);
    plan.toggle(Tool::sen);
    plan.toggle(Tool::sen);
    plan.tap(1);
    EXPECT_EQ(plan.face(1), Seating::Face{.name = "ANN"});

    plan.toggle(Tool::pp);
    // Unlike a tool, an entry picked twice stays in hand. One tap uses it up, so desk 4 stays
    // empty.
    plan.pick(1);
    plan.pick(1);
    plan.tap(3);
    plan.tap(4);
    EXPECT_EQ(plan.face(3), Seating::Face{.name = "ANN"});
    EXPECT_EQ(plan.face(4), Seating::Face());
}

} // namespace
