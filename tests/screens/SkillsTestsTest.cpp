/*
 * Follows a class's skills tests from the list through the sheet that edits one, the analysis that
 * counts ratings by colour, and the register of the students behind a count. The fixture walks to
 * the list and builds the paths of items on these screens, while idOf and rate reach past the
 * screens into the service's data. Most tests then compare what is shown with what was sent.
 * Several press faster than the app can move, to show that a request goes out once and that
 * presses during a movement do nothing. The last two compare pixels, as clipping and scrolling
 * leave no other trace.
 */
#include "support/Colours.h"
#include "support/ScreenTest.h"

namespace {

struct SkillsTestsTest : ScreenTest {
    // Starts at the sign-in screen, so a test calls it once. Data that the list itself must show
    // has to be in the service before.
    void openTests(const QString& subject = "MATHS", const QString& className = "10A")
    {
        openGroup(subject, className);
        tap("classmenu.globalrevision");
        tap("feedbackoption.skillsfeedback");
    }

    // Numbers count from 1, so row(1, "gotolink") is skillstest.importantwebsite1.gotolink.
    static QString row(int number, const QString& part = "importantsubject")
    {
        return QString("skillstest.importantwebsite%1.%2").arg(number).arg(part);
    }
    static QString student(int number, const QString& part = "studentresponse")
    {
        return QString("ragregister.student%1.%2").arg(number).arg(part);
    }
    static QString analysis(const QString& part) { return "skillsheetanalysis." + part; }

    // Throws if no test has the title, so an id needed after a delete must be read before it.
    std::string idOf(const std::string& title)
    {
        return service.sql("SELECT id FROM assessments WHERE title = ?", {title}).at(0).at(0);
    }

    // Rates a skill of CIRCLES through the service's own student command and not by SQL, so the
    // service's checks apply and a refusal arrives as an exception.
    void rate(const std::string& user, const std::string& skill, const std::string& colour)
    {
        service.school().runStudentCommand("skill", {{"centre", "DEMO"},
                                                     {"user", user},
                                                     {"subject", "MATHS"},
                                                     {"title", "CIRCLES"},
                                                     {"skill", skill},
                                                     {"colour", colour}});
    }
};

TEST_F(SkillsTestsTest, ANewTestNeedsATitleAndAFirstSkill)
{
    openTests("SCIENCE", "7E");
    EXPECT_TRUE(inView("skillstest.emptynotice"));
    tap("skillstest.addtolist");
    // A second skill alone counts as nothing to save: the sheet closes and its text is dropped.
    app.type("skillsheet.skill2", "Not enough");
    app.press("skillsheet.savesubject");
    EXPECT_FALSE(app.isBlocked()) << "with neither, save closes the sheet";
    app.advance(600ms);

    tap("skillstest.addtolist");
    // One of the two without the other keeps the sheet open. Typing an empty text clears what the
    // round before left in the field.
    for (const auto& [title, skill] : {std::pair("CELLS", ""), {"", "Focus, then draw"}}) {
        app.type("skillsheet.skillname", title);
        app.type("skillsheet.skill1", skill);
        tap("skillsheet.savesubject");
        EXPECT_TRUE(inView("skillsheet"));
    }

    app.type("skillsheet.skillname", "CELLS, part 1");
    // Three presses with no wait between: the first saves, and the other two must neither send
    // again nor get in its way.
    for (const QString button : {"savesubject", "savesubject", "closebutton"})
        app.press("skillsheet." + button);
    app.settle();
    EXPECT_EQ(service.count("skillstestsavef.php"), 1);
    const Variables sent = service.last("skillstestsavef.php");
    EXPECT_EQ(sent.at("testnumber"), "0");
    // Lists travel as texts separated by commas, so a comma within a skill is sent as ten @ signs.
    // It is turned back on loading, as the reopened sheet shows below.
    EXPECT_EQ(sent.at("testresult1"), "Focus@@@@@@@@@@ then draw");
    EXPECT_EQ(sent.at("testresult2"), "");
    // The title is treated differently from a skill: its comma and the word after it are gone, and
    // the spaces on both sides of that word remain.
    EXPECT_EQ(text(row(1)), "CELLS  1");

    tap(row(1, "editsubject"));
    EXPECT_EQ(text("skillsheet.skill1"), "Focus, then draw");
}

TEST_F(SkillsTestsTest, ANewTestLeavesTheOneLastOpenedAlone)
{
    openTests();
    // Opening and leaving the analysis makes ALGEBRA the test last opened. Its id still goes out
    // with the new test, which must be added as a fourth row and not written over the first.
    tap(row(1, "gotolink"));
    tap(analysis("savesubject"));
    tap("skillstest.addtolist");
    app.type("skillsheet.skillname", "VECTORS");
    app.type("skillsheet.skill1", "Add two");
    tap("skillsheet.savesubject");

    EXPECT_EQ(service.last("skillstestsavef.php").at("testnumber"), idOf("ALGEBRA"));
    EXPECT_EQ(text(row(1)), "ALGEBRA");
    EXPECT_EQ(text(row(4)), "VECTORS");
}

TEST_F(SkillsTestsTest, AnEditIsSentWhateverItHoldsAndKeepsTheRatings)
{
    openTests();
    // The second test, CIRCLES, belongs to another user, so its row offers no edit button.
    EXPECT_FALSE(inView(row(2, "editsubject")));
    tap(row(1, "gotolink"));
    // Read before the edit, to be compared with the count after it.
    const QString greens = text(analysis("skill2ctotal"));
    tap(analysis("savesubject"));

    tap(row(1, "editsubject"));
    // A new test would be held back without a title and first skill, but an edit goes out all the
    // same, with its empty fields among the twelve variables.
    app.type("skillsheet.skillname", "");
    app.type("skillsheet.skill1", "");
    app.type("skillsheet.skill2", "Expand 2(x + 1)");
    tap("skillsheet.savesubject");
    EXPECT_EQ(service.last("skillstestsaved.php").size(), 12u);

    tap(row(1, "gotolink"));
    // A skill without a text loses its button and its totals, while the second skill keeps its
    // ratings under the new wording.
    EXPECT_FALSE(inView(analysis("red1")));
    EXPECT_FALSE(inView(analysis("skill1atotal")));
    EXPECT_EQ(text(analysis("skill2")), "Expand 2(x + 1)");
    EXPECT_EQ(text(analysis("skill2ctotal")), greens);
}

TEST_F(SkillsTestsTest, ADeleteGoesOnceAndBackLeadsToTheHub)
{
    // The row is gone once the delete has run, so the id is looked up first.
    const std::string id = idOf("STATISTICS");
    openTests();
    tap(row(3, "deletedate"));
    EXPECT_EQ(text("skillstestdeletemessage.titletext"), "STATISTICS");
    // The press and the tap follow each other without a wait, and only one delete may reach the
    // service.
    app.press("skillstestdeletemessage.yesbutton");
    tap("skillstestdeletemessage.yesbutton");
    EXPECT_EQ(service.count("skillstestdelete.php"), 1);
    EXPECT_EQ(service.last("skillstestdelete.php"), (Variables{{"userid", "1"}, {"datenumber", id}}));
    EXPECT_FALSE(inView(row(3)));

    app.press("skillstestback");
    app.advance(1s);
    EXPECT_EQ(app.get("feedbackoption").x, -800);
}

TEST_F(SkillsTestsTest, ATotalOpensTheStudentsWhoseLatestRatingItCounts)
{
    // Clears the sample ratings, so that the totals come from the calls below alone.
    service.sql("DELETE FROM skill_ratings");
    rate("CLARKEZ", "3", "amber");
    // Both ratings are by the same student for the same skill. The later one replaces the earlier,
    // which leaves red at 0 and amber at 2, one for each student.
    rate("ADAMSK", "3", "red");
    rate("ADAMSK", "3", "amber");
    EXPECT_THROW(rate("ADAMSK", "4", "red"), school::Refusal);

    openTests();
    tap(row(2, "gotolink"));
    EXPECT_EQ(text(analysis("skill3atotal")), "0");
    EXPECT_EQ(text(analysis("skill3btotal")), "2");
    // Only the first press may act. It blocks the screen, so neither the second register nor the
    // way back is opened.
    for (const char* pressed : {"skill3btotal", "green1", "savesubject"})
        app.press(analysis(pressed));
    app.settle();

    EXPECT_TRUE(app.isBlocked());
    // The number sent joins skill and colour: 8 is (3 - 1) * 3 + 2, the third skill and the second
    // of red, amber and green.
    EXPECT_EQ(service.last("ragregisterb.php"), (Variables{{"userid", "1"},
                                                           {"centreid", "DEMO"},
                                                           {"subject", "MATHS"},
                                                           {"classname", "10A"},
                                                           {"testnumber", idOf("CIRCLES")},
                                                           {"ragnumber", "8"}}));
    EXPECT_EQ(app.get("ragregister").x, 12);
    EXPECT_EQ(text("ragregister.skilltitle"), "Find the area of a sector");
    EXPECT_EQ(text(student(2)), "CLARKEZ");
    EXPECT_EQ(app.get(student(2, "deletestudenthighlight")).picture, 3);
    EXPECT_FALSE(inView(student(3)));

    tap("ragregister.savesubject");
    EXPECT_EQ(app.get("ragregister").x, 812);
    // A total of 0 can be opened too, and shows a notice in place of names.
    tap(analysis("red3"));
    EXPECT_TRUE(inView("ragregister.emptynotice"));
    tap("ragregister.savesubject");

    // The analysis is already leaving when red1 is pressed, so no third register is asked for. The
    // analysis itself was fetched once, as closing a register does not load it again.
    app.press(analysis("savesubject"));
    tap(analysis("red1"));
    EXPECT_EQ(service.count("ragregisterb.php"), 2);
    EXPECT_EQ(service.count("skillstestanalysisb.php"), 1);
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(SkillsTestsTest, ARegisterHolds32NamesAndNoMore)
{
    // Turns every rating of this skill green, which puts 36 students behind a single total, more
    // than the register has room for.
    service.sql("UPDATE skill_ratings SET colour = 3 WHERE skill = (SELECT s.id FROM test_skills s"
                " JOIN assessments a ON a.id = test WHERE title = 'CIRCUITS' AND number = 1)");
    openTests("PHYSICS", "11B");
    tap(row(1, "gotolink"));
    EXPECT_EQ(text(analysis("skill1ctotal")), "36");

    tap(analysis("green1"));
    EXPECT_TRUE(inView(student(32)));
    // The last request is repeated to look at the reply itself: it carries 32 names, though the
    // total counts 36.
    EXPECT_EQ(service.list("ragregisterb.php", service.last("ragregisterb.php")).size(), 32);
    EXPECT_FALSE(app.has("ragregister.overflownotice"));
}

TEST_F(SkillsTestsTest, SkillTextsStayOnTheirLines)
{
    openTests();
    tap(row(1, "gotolink"));
    EXPECT_GT(app.get(analysis("skill7")).height, app.get(analysis("skill1")).height);
    // A text is centred on its line whatever its height: one that grows by 10 has to start 5
    // higher. The middle, y plus half the height, therefore stays put.
    for (const auto& [name, line] : {std::pair("skill1", 96.875), {"skill7", 462.875}, {"skill8", 525.875}}) {
        const auto fitted = app.get(analysis(name));
        EXPECT_DOUBLE_EQ(fitted.y + fitted.height / 2, line) << name;
    }
}

TEST_F(SkillsTestsTest, AShortReplyIsNoReply)
{
    openTests();
    // One item short of the 32 that a register needs. The app must treat it as a failed reply and
    // not show the 31 names it did get.
    service.answerList("ragregisterb.php", QStringList(31, "NAME"));
    tap(row(1, "gotolink"));
    tap(analysis("green8"));
    EXPECT_FALSE(inView("ragregister"));

    tap("crashed");
    // The same for the analysis: a list of 32 is too short for it, and the crash notice blocks the
    // screen again.
    service.answerList("skillstestanalysisb.php", QStringList(32, "1"));
    tap(row(1, "gotolink"));
    EXPECT_FALSE(app.has("skillsheetanalysis")) << "the analysis is built only to be shown";
    EXPECT_TRUE(app.isBlocked());
}

TEST_F(SkillsTestsTest, TheServiceLetsOnlyTheOwnerChangeATest)
{
    // With eight skills of three colours, the numbers end at 8 * 3 = 24, so 25 stands for none.
    Variables variables{{"subject", "MATHS"}, {"classname", "10A"}, {"centreid", "DEMO"},
                        {"yeargroup", "10"},  {"testname", "MINE"}, {"ragnumber", "25"}};
    // The scripts name the test differently, datenumber being the one sent with a delete, so both
    // are set.
    variables["testnumber"] = variables["datenumber"] = idOf("CIRCLES");
    for (int skill = 1; skill <= 8; ++skill)
        variables[school::numbered("testresult", skill)] = "";

    variables["userid"] = "1";
    // User 1 may open a register of CIRCLES, as an earlier test does with 8. Here that script
    // refuses the number 25, while the other two refuse the user.
    for (const char* script : {"skillstestsaved.php", "skillstestdelete.php", "ragregisterb.php"})
        EXPECT_EQ(service.status(script, variables), "false") << script;
    variables["userid"] = "2";
    // The order matters: after the delete there would be no test left to save.
    for (const char* script : {"skillstestsaved.php", "skillstestdelete.php"})
        EXPECT_EQ(service.status(script, variables), "true") << script;
}

TEST_F(SkillsTestsTest, ASkillTooLongForItsBoxStaysInsideThePadding)
{
    // More lines than a box of two shows.
    const std::string skill =
        "Add and subtract fractions with different denominators then simplify the answer "
        "and check it by estimating first and then by working it out again another way";
    // The same long text reaches the first box by loading and the second by typing, so one picture
    // covers both ways of scrolling.
    service.sql("UPDATE test_skills SET skill = ? WHERE test = ? AND number = 1", {skill, idOf("ALGEBRA")});
    openTests();
    tap(row(1, "editsubject"));
    // Typed, a box keeps the keyboard and shows its last line with the cursor; loaded, it shows its first.
    app.type("skillsheet.skill2", QString::fromStdString(skill));
    const QImage shot = app.shot();

    for (const char* path : {"skillsheet.skill1", "skillsheet.skill2"}) {
        // The box under its caption. Inside its border, the padding is clear of ink but for the scroll mark
        // at the right, and so is the top of a line's room, above its letters.
        const QRect box = drawnAt(path).toRect().adjusted(0, 22, 0, 0);
        const int pad = 12;
        const int top = box.top() + 3;
        const int left = box.left() + 3;
        const int bottom = box.bottom() - 3;
        // The strips end here, so that the scroll mark in the last columns is not counted as ink.
        const int mark = box.right() - 8;
        const auto ink = [&](int x1, int y1, int x2, int y2) {
            return inkIn(shot, QRect(QPoint(x1, y1), QPoint(x2, y2)));
        };
        EXPECT_EQ(ink(left, top, mark, box.top() + pad + 1), 0) << path << ", above the text";
        EXPECT_EQ(ink(left, box.bottom() - pad + 1, mark, bottom), 0) << path << ", below the text";
        EXPECT_EQ(ink(left, top, box.left() + pad - 1, bottom), 0) << path << ", left of the text";
        // With a padding of 12 this strip is two columns wide, from 10 to 9 short of the right
        // edge, between the text and the scroll mark.
        EXPECT_EQ(ink(box.right() - pad + 2, top, mark - 1, bottom), 0) << path << ", right of the text";
        EXPECT_EQ(text(path), QString::fromStdString(skill));
    }
}

TEST_F(SkillsTestsTest, ABoxWithoutTheKeyboardShowsTheStartOfItsText)
{
    const QString skill =
        "Add and subtract fractions with different denominators then simplify and check the "
        "answer by estimating first and then by working it out again another way";
    service.sql("UPDATE test_skills SET skill = ? WHERE test = ? AND number = 1",
                {skill.toStdString(), idOf("ALGEBRA")});
    openTests();
    // Within the box's border: its text and its scroll mark.
    const auto inside = [this] {
        // 25 is the 22 of the caption and 3 for the border, which is drawn differently while the
        // box has the keyboard.
        return app.shot().copy(drawnAt("skillsheet.skill1").toRect().adjusted(3, 25, -3, -3));
    };
    tap(row(1, "editsubject"));
    const QImage loaded = inside();

    // Typed, the box follows the cursor to the text's last lines, and goes back to its first as the keyboard
    // leaves.
    app.type("skillsheet.skill1", skill);
    // Shows that the text really overflows the box. If it fitted, the two pictures would match
    // anyway and the checks after it would prove nothing.
    EXPECT_FALSE(inside() == loaded) << "with the keyboard";
    app.key(Qt::Key_Tab);
    EXPECT_TRUE(inside() == loaded) << "after Tab";

    // Opened again on the same text.
    app.type("skillsheet.skill1", skill);
    // Closed while the box still has the keyboard and is scrolled to its end, a position that must
    // not survive until the sheet is opened again.
    tap("skillsheet.closebutton");
    tap(row(1, "editsubject"));
    EXPECT_TRUE(inside() == loaded) << "opened again";
    EXPECT_EQ(text("skillsheet.skill1"), skill);
}

} // namespace
