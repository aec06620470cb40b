/*
 * Drives two class overviews, one for a subject group and one for a tutor group, and reads back
 * where the parts of each row are drawn. openSubjectGroup or openTutorGroup comes first: it
 * records which panel is open, and pupil and part build their item names from that. replyOf shapes
 * a reply of bare fields, which is installed before the screen is opened or reloaded through
 * `crashed`, since loading is what asks for it. The other tests change the database instead and
 * let the service compose the answer.
 */
#include "app/AppController.h"
#include "support/ScreenTest.h"

namespace {

struct CadrelTest : ScreenTest {
    void openSubjectGroup()
    {
        // Set before a row is asked for, as pupil() puts it in front of the row's name.
        m_panel = "cadrel";
        openGroup("MATHS", "10A");
        tap("classmenu.cadrel");
    }

    void openTutorGroup()
    {
        m_panel = "cadreltutor";
        openGroup("TUTOR");
        tap("classmenu.cadrel");
    }

    QString pupil(int row) const { return numbered(m_panel + ".pupil", row); }
    Driver::ItemState part(int row, const QString& name) { return app.get(pupil(row) + '.' + name); }

    int rowsShown()
    {
        int shown = 0;
        // All 32 rows are asked, so one left showing by an earlier, longer reply is counted too.
        for (int row = 1; row <= 32; ++row)
            shown += app.get(pupil(row)).visible;
        return shown;
    }

    /// A reply of that size that is empty but for the count at its end.
    static QStringList replyOf(int size, const QString& count) { return QStringList(size - 1, "") << count; }

private:
    QString m_panel;
};

TEST_F(CadrelTest, PlacesEachGradeAgainstItsTarget)
{
    // A grade worth v is drawn at 176.5 + 27.175 * v. 5B is worth 5.5 and 6A 6.8, which gives
    // 325.9625 and 361.29; the letters C and B alone are worth 7 and 8. Where either side has no
    // usable value, the row shows no marker at all, not even for the side that has one.
    const struct {
        const char *current, *target;
        const char* marker = nullptr;
        double markerX = 0, targetX = 0;
    } cases[] = {
        {"5B", "6A", "under", 325.9625, 361.29},
        {"6B", "6B", "over", 353.1375, 353.1375},
        {"A*", "9A", "over", 446.89125, 442.815},
        {"U", "C", "under", 176.527175, 366.725},
        {"B", "B.0", "over", 393.9, 393.9},
        {"10", "9", "over", 448.25, 421.075},
        {"999999", "1", "over", 27175149.325, 203.675},
        {"", "C"},
        {"C", "0"},
        {"M", "C"},
        {"C", "4D"},
        {"1e308", "-1e308"},
    };
    // 32 rows of 8 fields and then the count make 257 items. Rows beyond the cases stay empty.
    QStringList reply = replyOf(257, "32");
    for (int first = 0; const auto& each : cases) {
        reply[first + 6] = each.current;
        reply[first + 7] = each.target;
        first += 8;
    }
    service.answerList("cadrelsubject.php", reply);
    openSubjectGroup();
    app.shot();

    for (int row = 0; const auto& each : cases) {
        SCOPED_TRACE(std::string(each.current) + " against " + each.target);
        ++row;
        for (const char* name : {"over", "under", "target", "overline", "underline"})
            EXPECT_EQ(part(row, name).visible, each.marker != nullptr) << name;
        if (!each.marker)
            continue;

        // Both markers of such a row are `visible`, so the unused one is told by its place: x is
        // 3000 and its line is out of view. Equal grades use `over`.
        const QString used = each.marker;
        const QString unused = used == "over" ? "under" : "over";
        EXPECT_NEAR(part(row, used).x, each.markerX, 1e-6);
        EXPECT_NEAR(part(row, "target").x, each.targetX, 1e-6);
        EXPECT_NEAR(part(row, used + "line").x, std::min(each.markerX, each.targetX), 1e-6);
        // The line runs 6 beyond the gap, so equal grades still have one: 35.3275 + 6 = 41.3275
        // for 5B against 6A, and 6 for 6B against 6B.
        EXPECT_NEAR(part(row, used + "line").width, std::abs(each.markerX - each.targetX) + 6, 1e-6);
        EXPECT_EQ(part(row, unused).x, 3000);
        EXPECT_FALSE(part(row, unused + "line").inview);
    }
}

TEST_F(CadrelTest, ShowsAsManyRowsAsTheReplyCountsAndNothingOfAShortReply)
{
    openSubjectGroup();
    // An empty count means no rows, and a whole number from 1 to 32 means that many, even with a
    // line break after it. Too large, negative, fractional or not a number, it shows all 32.
    for (const auto& [count, shown] : {std::pair("", 0),
                                       {"32.5", 32},
                                       {"1", 1},
                                       {"7\n", 7},
                                       {"31", 31},
                                       {"40", 32},
                                       {"1e300", 32},
                                       {"abc", 32},
                                       {"-1", 32},
                                       {"2.5", 32}}) {
        service.answerList("cadrelsubject.php", replyOf(257, count));
        tap("crashed");
        EXPECT_EQ(rowsShown(), shown) << count;
        EXPECT_EQ(inView("cadrel.emptynotice"), shown == 0) << count;
    }

    // 256 items are the 32 rows with nothing after them, so the last one is a field of row 32 and
    // not a count.
    service.answerList("cadrelsubject.php", replyOf(256, ""));
    tap("crashed");
    EXPECT_FALSE(app.isBlocked());
    EXPECT_EQ(rowsShown(), 32) << "a missing count is not an empty one";

    // One item fewer leaves row 32 incomplete, and the whole reply is turned down.
    service.answerList("cadrelsubject.php", replyOf(255, ""));
    tap("crashed");
    EXPECT_TRUE(app.isBlocked());
    EXPECT_FALSE(inView("cadrel"));
}

TEST_F(CadrelTest, EachStoredFlagShowsItsOwnBadge)
{
    const QStringList badges{"EAL", "SEN", "FSM", "PP"};
    openSubjectGroup();
    for (const QString& flag : badges) {
        // Each comparison yields 1 or 0, so one statement sets the chosen flag for every student
        // and clears the other three. A badge left from the turn before would fail the check.
        service.sql(
            "UPDATE students SET eal = ?1 = 'EAL', sen = ?1 = 'SEN', fsm = ?1 = 'FSM', pp = ?1 = 'PP'",
            {flag.toStdString()});
        tap("crashed");
        for (const QString& badge : badges)
            EXPECT_EQ(part(32, badge).visible, badge == flag) << badge.toStdString();
    }
}

TEST_F(CadrelTest, ARowOpensItsStudentAndBackLeadsToTheMenu)
{
    const AppState& state = app.app().state();
    openSubjectGroup();
    EXPECT_EQ(service.last("cadrelsubject.php"), (Variables{{"userid", "1"},
                                                            {"subject", "MATHS"},
                                                            {"classname", "10A"},
                                                            {"centrevalue", "DEMO"},
                                                            {"yeargroup", "10"}}));
    // Time is advanced by hand here to read the menu's place after one second; settle then
    // finishes the move before the next tap.
    app.press("cadrelback");
    app.advance(1s);
    EXPECT_EQ(app.get("classmenu").x, -800);
    app.settle();

    tap("classmenu.cadrel");
    // Read before the press, which leads away from this screen.
    const QString name = part(32, "pupilname").text;
    app.press(pupil(32) + ".pupilname");
    // The state holds the student as soon as the press returns, before time has moved on.
    EXPECT_EQ(state.studenthighlightedb, name);
    EXPECT_EQ(state.studenthighlighteda.toStdString(), service.idOf(name.toStdString()));
    EXPECT_TRUE(state.cadrelclass.isSet());
    app.advance(500ms);
    EXPECT_EQ(app.get("cadrel").x, -400);
}

TEST_F(CadrelTest, PlacesEachTuteeByCountWithMathsAndEnglish)
{
    // Counts use the same scale as grades but stop at 20: 3 stands at 176.5 + 3 * 27.175 =
    // 258.025, while 20, 21 and 1e300 all stand at 720. An empty count stands where 0 does, and
    // `few` nowhere. Picture 4 is for maths and English both 1, 3 for maths alone, 2 for English
    // alone and 1 for the rest, even maths 2 beside English 1.
    const struct {
        const char *count, *maths, *english;
        int picture;
        std::optional<double> x;
    } cases[] = {{"3", "1", "1", 4, 258.025},  {"", "1", "", 3, 176.5},   {"20", "0", "1.0", 2, 720},
                 {"10", "", "", 1, 448.25},    {"0", "2", "1", 1, 176.5}, {"few", "0", "0", 1, {}},
                 {"15", "1", "0", 3, 584.125}, {"21", "1", "1", 4, 720},  {"1e300", "0", "0", 1, 720}};
    // 32 rows of 8 fields, then a maths and English pair for each row from item 256 on, then the
    // count: 256 + 64 + 1 = 321.
    QStringList reply = replyOf(321, "9");
    for (int row = 0; const auto& each : cases) {
        reply[8 * row + 6] = each.count;
        reply[8 * row + 7] = "9";
        reply[256 + 2 * row] = each.maths;
        // `row` moves on in this last assignment, so a further field must be set above it.
        reply[257 + 2 * row++] = each.english;
    }
    service.answerList("cadreltutor.php", reply);
    openTutorGroup();

    EXPECT_EQ(rowsShown(), 9);
    for (int row = 0; const auto& each : cases) {
        // The trace also moves `row` on: without it the checks would ask for row 0.
        SCOPED_TRACE(++row);
        const auto groupdata = part(row, "groupdata");
        EXPECT_EQ(groupdata.picture, each.picture);
        EXPECT_EQ(groupdata.visible, each.x.has_value());
        // With no place expected, x is compared with itself and only `visible` decides.
        EXPECT_NEAR(groupdata.x, each.x.value_or(groupdata.x), 1e-6);
        if (each.x) {
            EXPECT_TRUE(drawnAt(pupil(row)).contains(drawnAt(pupil(row) + ".groupdata"))) << "whole in view";
        }
        EXPECT_EQ(part(row, "greaterthanC").text, each.count);
        EXPECT_EQ(part(row, "totalcount").text, "9");
    }

    // Only the count is cut off. The subject overview does without it, but this one blocks.
    service.answerList("cadreltutor.php", reply.mid(0, 320));
    tap("crashed");
    EXPECT_EQ(app.screen(), 44);
    EXPECT_TRUE(app.isBlocked());
}

TEST_F(CadrelTest, ATuteesCountsFollowWhatIsSavedInTheirOverview)
{
    // D1 adds nothing to a count, so the 2 expected at the end comes from the C and the 8 typed
    // below.
    service.sql("UPDATE grades SET term4 = 'D1'");
    openTutorGroup();
    EXPECT_EQ(
        service.last("cadreltutor.php"),
        (Variables{{"userid", "1"}, {"classname", "10T"}, {"centrevalue", "DEMO"}, {"yeargroup", "10"}}));
    EXPECT_EQ(rowsShown(), 28);

    tap(pupil(17) + ".gotostudent");
    ASSERT_EQ(text("performanceoverview.data5"), "MATHS");
    app.type("performanceoverview.data5v", "C");
    app.type("performanceoverview.data1vi", "8");
    app.type("performanceoverview.data2i", "A"); // long since overtaken
    tap("performanceoverview.savesubjectprofile.saveprofile");
    // Reloaded after the save, so that what follows rests on stored grades rather than on typed
    // text.
    tap("crashed");
    tap("poback");

    EXPECT_FALSE(app.app().state().cadrelclass.isSet());
    EXPECT_EQ(part(17, "greaterthanC").text, "2");
    EXPECT_EQ(part(17, "totalcount").text, "6");
    // Picture 3 again means maths without English: the C was typed in the MATHS row.
    EXPECT_EQ(part(17, "groupdata").picture, 3);
    tap("cadreltutorback");
    EXPECT_EQ(app.screen(), 21);
}

} // namespace
