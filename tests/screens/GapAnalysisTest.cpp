/*
 * Checks gap analysis from the list of analyses through the editor for up to 64 skills to the grid
 * of student marks, with its single, class and printed reports. Many tests feed the app a reply in
 * which each value is its own position, so a text on screen or in a request tells which slot it
 * came from. The fixtures build on each other: the editor and grid fixtures both start from the
 * list. Other tests change the database or app state directly to set up cases that tapping would
 * not reach. The last test asks the service for its pages without starting the app.
 */
#include "app/AppController.h"
#include "platform/Items.h"
#include "screens/gapanalysis/ColourBand.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

using Rows = school::Database::Rows;

/// A list reply in which each value is its own position.
QStringList positions(int count)
{
    QStringList items;
    // The size before each append is the value appended, so the list runs from 0 to count - 1.
    while (items.size() < count)
        items += QString::number(items.size());
    return items;
}

struct GapListTest : ScreenTest {
    void openList(const QString& subject = "MATHS", const QString& className = "10A")
    {
        openGroup(subject, className);
        tap("classmenu.globalrevision");
        tap("feedbackoption.gapfeedback");
    }

    static QString row(int number, const QString& part)
    {
        return QString("gapanalysis.importantdate%1.%2").arg(number).arg(part);
    }
    QString title(int number) { return text(row(number, "importantsubject")); }
    std::string idOf(const std::string& title)
    {
        return service.sql("SELECT id FROM gap_analyses WHERE title = ?", {title}).at(0).at(0);
    }

    // Read while the fixture is being built, before a test can rename or delete the analysis.
    const std::string algebra = idOf("ALGEBRA END OF TERM TEST");
};

TEST_F(GapListTest, PagesAndOffersEditAndDeleteOnlyToTheOwner)
{
    openList();
    EXPECT_EQ(text(row(2, "importantcreator")), "Created by: COLLEAGUE");
    for (const char* ownersOnly : {"editsubject", "deletedate"}) {
        EXPECT_TRUE(inView(row(1, ownersOnly)));
        EXPECT_FALSE(inView(row(2, ownersOnly)));
    }
    EXPECT_TRUE(inView(row(2, "openforum")));

    EXPECT_EQ(entranceAfter("forward.forwardbutton", "gapanalysis"), 800);
    // The exact size makes the test fail on an extra variable as well as on a missing one.
    EXPECT_EQ(service.last("gapget3.php").size(), 12u);
    // Eight analyses fit on a page, so slot 8 of page 2 is item 16. Only two cards are filled,
    // which makes ten analyses in all.
    EXPECT_EQ(service.last("gapget3.php").at("datenumber8"), "16");
    EXPECT_EQ(title(2), "NUMBER BASELINE");
    EXPECT_FALSE(inView(row(3, "openforum")));
    EXPECT_FALSE(inView("forward"));

    EXPECT_EQ(entranceAfter("dateback", "gapanalysis"), -800);
    EXPECT_EQ(entranceAfter("dateback", "feedbackoption"), -800);
}

TEST_F(GapListTest, ADoubleTapOnYesDeletesOneAnalysisWithItsMarks)
{
    // The id has to be looked up now, because the row is gone by the time it is needed.
    const std::string fractions = idOf("FRACTIONS");
    openList();
    tap(row(1, "deletedate"));
    tap("gapanalysisdeletemessage.nobutton");
    tap(row(1, "deletedate"));
    // Recovery must also take away a delete message that is still open.
    tap("crashed");
    EXPECT_FALSE(inView("gapanalysisdeletemessage"));

    tap("forward.forwardbutton");
    tap(row(1, "deletedate"));
    EXPECT_EQ(text("gapanalysisdeletemessage.titletext"), "FRACTIONS");
    app.press("gapanalysisdeletemessage.yesbutton");
    app.awaitReplies();
    // The list is already about to enter again from 800 when the second yes arrives, so that yes
    // must not delete another analysis.
    EXPECT_EQ(app.get("gapanalysis").x, 800);
    tap("gapanalysisdeletemessage.yesbutton");

    EXPECT_EQ(service.count("gapanalysisdelete.php"), 1);
    EXPECT_EQ(service.last("gapanalysisdelete.php"), (Variables{{"userid", "1"},
                                                                {"subject", "MATHS"},
                                                                {"centrevalue", "DEMO"},
                                                                {"yeargroup", "10"},
                                                                {"datenumber", fractions}}));
    EXPECT_EQ(service.sql("SELECT * FROM gap_marks WHERE analysis = ?", {fractions}), Rows());
    // After a delete the list is back on page 1.
    EXPECT_EQ(title(1), "ALGEBRA END OF TERM TEST");
}

struct GapEditorTest : GapListTest {
    static QString editor(const QString& part) { return "gapanalysisview." + part; }
};

TEST_F(GapEditorTest, EveryTextKeepsItsPlaceFromTheLoadThroughThePagesToTheSave)
{
    // Each entry gives a field of the editor, the variable it is saved under and the position of
    // its first skill in the load reply. The nine families of 64 texts take positions 0 to 575,
    // and the title comes last at 576. The question numbers sit at 256, in the middle of the
    // reply, although they are saved last.
    const std::tuple<const char*, QString, int> families[] = {{"gapskill1", "skill%1", 0},
                                                              {"gapfeed1", "feed%1", 64},
                                                              {"skillmark1", "mark%1", 128},
                                                              {"gapanswer1", "answer%1", 192},
                                                              {"gapfeed2", "feed%1b", 320},
                                                              {"gapfeed3", "feed%1c", 384},
                                                              {"gapanswer2", "answer%1b", 448},
                                                              {"gapanswer3", "answer%1c", 512},
                                                              {"gapquestionno1", "questionno%1", 256}};
    service.answerList("gapload3.php", positions(577));
    openList();
    tap(row(1, "editsubject"));
    EXPECT_EQ(service.last("gapload3.php").at("gapanalysisnumber"), algebra);
    EXPECT_EQ(app.get("gapanalysis").x, -800);
    EXPECT_FALSE(inView(editor("gapback")));

    // Skill 1 is open, so 63 steps lead to skill 64, where the way forward ends.
    for (int skill = 1; skill < 64; ++skill)
        tap(editor("forward"));
    EXPECT_FALSE(inView(editor("forward")));
    EXPECT_EQ(text(editor("skillobjective1")), "Skill 64 - Objective:");
    EXPECT_EQ(text(editor("skillanswer3")), "Skill 64c - Feed forward answer");

    Variables expected{{"userid", "1"},         {"subject", "MATHS"}, {"classname", "10A"},
                       {"centrevalue", "DEMO"}, {"yeargroup", "10"},  {"titled", "576"},
                       {"gapnumber", algebra}};
    for (const auto& [field, variable, first] : families) {
        // On skill 64 a field shows the last value of its family: for gapfeed2 that is 320 + 63 =
        // 383, which must also be sent as feed64b.
        EXPECT_EQ(text(editor(field)), QString::number(first + 63));
        for (int skill = 1; skill <= 64; ++skill)
            expected[variable.arg(skill).toStdString()] = std::to_string(first + skill - 1);
    }
    tap(editor("submitdate"));
    EXPECT_EQ(service.last("gapsave3.php"), expected);
    // Takes the names from the raw body, because the comparison above matches names with values
    // but does not check the order in which they were sent.
    QStringList sentInOrder;
    for (const QString& variable :
         QString::fromStdString(service.requests("gapsave3.php").back().body).split('&'))
        sentInOrder += variable.section('=', 0, 0);
    QStringList saveOrder{"userid",    "subject", "classname", "centrevalue",
                          "yeargroup", "titled",  "gapnumber"};
    // The second and third feeds and answers alternate here, while the load reply has both feeds
    // before both answers.
    for (const char* family : {"skill%1", "feed%1", "mark%1", "answer%1", "feed%1b", "answer%1b", "feed%1c",
                               "answer%1c", "questionno%1"}) {
        for (int skill = 1; skill <= 64; ++skill)
            saveOrder += QString(family).arg(skill);
    }
    EXPECT_EQ(sentInOrder, saveOrder);

    EXPECT_EQ(service.list("gapload3.php", service.last("gapload3.php")), positions(577));
    // The students' marks are kept in a table of their own, and saving the texts must not clear
    // them.
    EXPECT_EQ(service.sql("SELECT count(*) FROM gap_marks WHERE analysis = ?", {algebra}), Rows{{"384"}});
}

TEST_F(GapEditorTest, ANewAnalysisComesBackAsTypedAlsoAfterAFailedSave)
{
    const QString typed = "x > 1, >+ 50% & \"it's\"";
    openList("SCIENCE", "7E");
    EXPECT_TRUE(inView("gapanalysis.emptynotice"));
    tap("gapanalysis.addtolist");
    app.type(editor("gapanalysistitle"), "CELLS, part 1");
    app.type(editor("skillmark1"), "0x7");
    app.type(editor("gapfeed2"), typed);
    tap(editor("forward"));
    app.type(editor("gapskill1"), "Second");

    service.fail("gapsave3.php");
    // Uses press and awaitReplies so that the next check catches the error message at the start of
    // its entrance.
    app.press(editor("submitdate"));
    app.awaitReplies();
    EXPECT_EQ(app.get("errorconnectionmessage").x, -800);
    app.settle();
    const Variables firstTry = service.last("gapsave3.php");
    tap("errorconnectionmessage.okbutton");
    // The editor returns on the skill it was left on, with its text.
    EXPECT_EQ(text(editor("gapskill1")), "Second");

    service.restore("gapsave3.php");
    app.press(editor("submitdate"));
    app.awaitReplies();
    EXPECT_EQ(app.get("gapanalysis").x, -800);
    app.settle();
    // The retry has to send exactly what the first attempt sent, so the failure has lost or
    // changed nothing.
    EXPECT_EQ(service.last("gapsave3.php"), firstTry);
    // A new analysis has no id yet and is saved under number 0.
    EXPECT_EQ(firstTry.at("gapnumber"), "0");
    // The title field drops the comma and the small letters of "CELLS, part 1" but keeps capitals,
    // digits and both blanks.
    EXPECT_EQ(title(1), "CELLS  1");

    tap(row(1, "editsubject"));
    EXPECT_EQ(text(editor("gapfeed2")), typed);
    // The mark field drops the x from "0x7" and keeps the leading zero.
    EXPECT_EQ(text(editor("skillmark1")), "07");
}

TEST_F(GapEditorTest, TakesNoPressWhileItSlidesOut)
{
    openList();
    tap(row(1, "editsubject"));
    tap(editor("forward"));
    // Only the first press may act. The editor then goes from skill 2 to skill 1, while a second
    // back, a forward or a save would each show in the checks below.
    for (const char* control : {"gapback", "gapback", "forward", "submitdate"})
        app.press(editor(control));
    app.advance(1s);
    EXPECT_EQ(app.get("gapanalysisview").x, -800);
    app.settle();
    EXPECT_EQ(text(editor("gapquestionno1")), "Q1");

    // The first press starts the save; the second must not send again, and the forward must not
    // turn the page while the editor leaves.
    for (const char* control : {"submitdate", "submitdate", "forward"})
        app.press(editor(control));
    app.settle();
    EXPECT_EQ(service.count("gapsave3.php"), 1);
    EXPECT_EQ(service.last("gapsave3.php").at("questionno2"), "Q2");
    EXPECT_FALSE(inView("gapanalysisview"));
}

TEST_F(GapEditorTest, DoneCancelsOnlyWithoutATitleAndAFirstObjective)
{
    openList();
    tap("gapanalysis.addtolist");
    tap(editor("forward"));
    // An objective on skill 2 does not count: with no title and nothing in the first skill, done
    // just closes the editor.
    app.type(editor("gapskill1"), "Not the first");
    EXPECT_EQ(entranceAfter(editor("submitdate"), "gapanalysis"), -800);
    EXPECT_EQ(service.count("gapsave3.php"), 0);

    // Either text is enough on its own for a save, even if it is a single blank, so the two rounds
    // send two requests.
    for (const char* field : {"gapanalysistitle", "gapskill1"}) {
        tap("gapanalysis.addtolist");
        app.type(editor(field), " ");
        tap(editor("submitdate"));
    }
    EXPECT_EQ(service.count("gapsave3.php"), 2);
}

TEST_F(GapEditorTest, NeverOpensOverBlanksThatItCouldSave)
{
    openList();
    tap(row(1, "editsubject"));
    service.fail("gapsave3.php");
    tap(editor("submitdate"));
    // Recovery comes before the message is answered. The ok that follows must not bring back an
    // editor whose texts are no longer there, since saving it would overwrite the analysis with
    // blanks.
    tap("crashed");
    tap("errorconnectionmessage.okbutton");
    EXPECT_FALSE(inView("gapanalysisview"));

    // One value short of the 577 that a whole analysis takes, so the editor must stay closed.
    service.answerList("gapload3.php", positions(576));
    tap(row(1, "editsubject"));
    EXPECT_FALSE(inView("gapanalysisview"));
    EXPECT_TRUE(app.isBlocked());
}

TEST(ColourBandTest, FollowsTheShareOfTheMaximum)
{
    using enum ColourBand;
    // Green starts at three quarters and amber at half: 3 of 4 is green, 149 of 200 is 0.745 and
    // amber, 49 of 100 is red. A mark is read up to its first odd character, so "3 good" counts as
    // 3, but a maximum may have only blanks around it, so "10x" gives red. Over a maximum of 0 a
    // mark of 5 is green and 0 is red. 0.3 / 0.4 comes out just below 0.75 in binary arithmetic
    // and so is amber.
    const std::tuple<QString, QString, ColourBand> cases[] = {
        {"3", "4", green},      {"149", "200", amber}, {"2", "4", amber},    {"49", "100", red},
        {"12", "10", green},    {"", "10", red},       {"5", "0", green},    {"0", "0", red},
        {"3", "", green},       {"", "", red},         {"5", " 10 ", amber}, {"5", "10x", red},
        {"3 good", "4", green}, {"absent", "4", red},  {"0.3", "0.4", amber}};
    for (const auto& [mark, maximum, band] : cases)
        EXPECT_EQ(colourBand(mark, maximum), band) << qPrintable(mark + " of " + maximum);
}

struct GapGridTest : GapListTest {
    void openGrid()
    {
        openList();
        tap(row(1, "openforum"));
    }

    static QString grid(const QString& part) { return "gapanalysisoverview." + part; }
    // Both values matter, as an entrance that is cut off could leave the panel shifted or half
    // transparent.
    bool isInPlace()
    {
        const auto panel = app.get("gapanalysisoverview");
        return panel.x == 0 && panel.alpha == 1;
    }

    // The grid turns in two directions: these controls change the skills, while the screen's own
    // forward and gapback change the students.
    const QString nextSkills = grid("skillcontrols.skillforward.forwardbutton");
    const QString previousSkills = grid("skillcontrols.skillback");
};

TEST_F(GapGridTest, ShowsEachValueOfAWholeReplyInItsPlace)
{
    // A whole page has 251 values. With one missing the grid must stay outside at 800 and not show
    // a partly filled page.
    service.answerList("gapoverview3.php", positions(250));
    openGrid();
    EXPECT_TRUE(app.isBlocked());
    EXPECT_EQ(app.get("gapanalysisoverview").x, 800);

    QStringList page = positions(251);
    // Both texts end in the substitutes used for a comma and a plus, so the grid and the objective
    // message must each show ",+".
    for (const int escaped : {163, 245})
        page[escaped] += "@@@@@@@@@@%2B";
    service.answerList("gapoverview3.php", page);
    tap("crashed");
    tap(grid("data1skill3.obj1"));

    // Names start at 0 and marks at 33, eight to a student: data2iv is 33 + 8 + 3 = 44 and
    // data16viii is 33 + 120 + 7 = 160. Skill 3 was tapped, so its texts lie two places after the
    // start of their group, as in 243 + 2 = 245 for the title.
    const std::pair<QString, QString> shown[] = {{grid("data16"), "15"},
                                                 {grid("data1i"), "33"},
                                                 {grid("data2iv"), "44"},
                                                 {grid("data16viii"), "160"},
                                                 {grid("data16ix"), "202"},
                                                 {grid("mark8"), "184"},
                                                 {grid("mark9"), "186"},
                                                 {grid("title3"), "245,+"},
                                                 {"gapcounternumber", "185"},
                                                 {"objectivemessage.question", "Question Objective: 245,+"},
                                                 {"objectivemessage.www1", "163,+"},
                                                 {"objectivemessage.ff1", "171"},
                                                 {"objectivemessage.ff2", "213"},
                                                 {"objectivemessage.ff3", "221"},
                                                 {"objectivemessage.answer1", "205"},
                                                 {"objectivemessage.answer2", "229"},
                                                 {"objectivemessage.answer3", "237"}};
    for (const auto& [path, value] : shown)
        EXPECT_EQ(text(path), value) << qPrintable(path);

    tap("objectivemessage.submitdate");
    EXPECT_FALSE(app.isBlocked());
    EXPECT_FALSE(inView("forward")) << "a class of exactly 16 has one page";
}

TEST_F(GapGridTest, ShowsOnlyTheRowsAndColumnsThatTheCountsAllow)
{
    struct Case {
        QString students;
        QString skills;
        QStringList shown;
        QStringList hidden;
    };
    // With 8 skills one page is enough and the skill controls stay away; 9 bring them in. Text
    // that is no number, such as "none" or "9x", counts as none at all. Numbers far too large are
    // cut to the 16 rows and 8 columns that the grid has, instead of overflowing.
    const Case cases[] = {
        {"3", "8", {"data3viii", "data3ix", "title8"}, {"data4i", "data4skill0", "report4", "skillcontrols"}},
        {"3", "", {"data3skill0", "data3skill9", "report3"}, {"data3ix", "data1skill1", "title1"}},
        {"none", "9", {"title8", "skillcontrols", "emptynotice"}, {"report1", "data1skill1.obj1"}},
        {"99999999999", "1e300", {"data16viii", "skillcontrols"}, {"emptynotice"}},
        {"1", "9x", {"report1"}, {"title1", "skillcontrols"}}};
    openGrid();
    for (const Case& each : cases) {
        QStringList page = positions(251);
        // Position 16 holds the number of students and 185 the number of skills.
        page[16] = each.students;
        page[185] = each.skills;
        service.answerList("gapoverview3.php", page);
        tap("crashed");
        // Goes through both lists with one check, in which a part must be in view exactly if it is
        // among those expected to be shown.
        for (const QString& part : each.shown + each.hidden)
            EXPECT_EQ(inView(grid(part)), each.shown.contains(part)) << qPrintable(each.skills + ' ' + part);
    }
}

TEST_F(GapGridTest, PagesStudentsAndSkillsApartAndBackToTheList)
{
    // Joins the first student's number and the page of skills that were last asked for, so "17 2"
    // means students from 17 on with the second page of skills.
    const auto pages = [&] {
        const Variables sent = service.last("gapoverview3.php");
        return sent.at("studentnumber1") + ' ' + sent.at("skillgapnumber");
    };
    openGrid();
    EXPECT_EQ(service.last("gapoverview3.php").size(), 8u);
    EXPECT_FALSE(inView(previousSkills));

    EXPECT_EQ(entranceAfter("forward.forwardbutton", "gapanalysisoverview"), 800);
    EXPECT_FALSE(inView("forward"));
    // Turning the skills changes the grid where it stands, so there is no slide and the entrance
    // is 0.
    EXPECT_EQ(entranceAfter(nextSkills, "gapanalysisoverview"), 0);
    EXPECT_EQ(pages(), "17 2");
    // Page 2 of the skills starts at 9, so its fourth column is skill 12, the last one; the fifth
    // column stays hidden.
    EXPECT_EQ(text(grid("title4")), "Q12");
    EXPECT_FALSE(inView(grid("data1v")));
    EXPECT_FALSE(inView(nextSkills));

    EXPECT_EQ(entranceAfter("gapback", "gapanalysisoverview"), -800);
    // Going back through the students keeps the page of skills, and only opening the grid anew
    // returns to skill 1.
    EXPECT_EQ(pages(), "1 2");
    EXPECT_EQ(entranceAfter("gapback", "gapanalysis"), -800);
    tap(row(1, "openforum"));
    EXPECT_EQ(pages(), "1 1");
}

TEST_F(GapGridTest, EndsInPlaceAfterAnInterruptedEntranceOrRecovery)
{
    // Presses the first control, waits until the new page is 800 ms into its entrance and then
    // taps the second one. The result tells whether the panel still ends at its proper place and
    // fully opaque.
    const auto interrupt = [&](const QString& first, const QString& second) {
        app.press(first);
        app.advance(1s);
        app.awaitReplies();
        app.advance(800ms);
        tap(second);
        return isInPlace();
    };
    openGrid();
    EXPECT_TRUE(interrupt("forward.forwardbutton", nextSkills));
    EXPECT_TRUE(interrupt(previousSkills, "gapback"));

    app.press(nextSkills);
    EXPECT_EQ(entranceAfter("crashed", "gapanalysisoverview"), 800);
    EXPECT_TRUE(isInPlace());
}

TEST_F(GapGridTest, SavesThePageInViewAndOnlyThenRecolours)
{
    // Equal marks make the totals easy to follow once two of them are changed.
    service.sql("UPDATE gap_marks SET mark = '3'");
    openGrid();
    tap("forward.forwardbutton");
    tap(nextSkills);
    app.type(grid("data1i"), "");
    app.key(Qt::Key_Tab);
    // The x is typed between two digits to show that a mark takes digits only: the result is 99.
    for (const char* key : {"9", "x", "9"})
        app.key(Qt::Key_unknown, {}, key);
    // The tile keeps its old colour until the marks are saved.
    EXPECT_EQ(app.get(grid("data1skill2")).picture, 3);

    const int loads = service.count("gapoverview3.php");
    tap(grid("savesubjectprofile"));
    EXPECT_EQ(service.last("gapoverviewsave.php").size(), 151u);
    // The colours are worked out without loading the page again.
    EXPECT_EQ(service.count("gapoverview3.php"), loads);
    EXPECT_EQ(app.get(grid("data1skill1")).picture, 2);
    EXPECT_EQ(app.get(grid("data1skill2")).picture, 4);
    // Column 1 of this page is skill 9. Its emptied mark is no longer stored, skill 10 has the 99,
    // and skill 8 from the page that is not in view is left as it was.
    EXPECT_EQ(
        service.sql("SELECT skill, mark FROM gap_marks WHERE analysis = ? AND student = ? AND skill > 7",
                    {algebra, service.idOf(text(grid("data1")).toStdString())}),
        (Rows{{"8", "3"}, {"10", "99"}, {"11", "3"}, {"12", "3"}}));

    tap(previousSkills);
    // Skills 1 to 8, 11 and 12 give 10 x 3 = 30, and skill 10 adds 99, which makes 129.
    EXPECT_EQ(text(grid("data1ix")), "129");
    EXPECT_EQ(text(grid("mark9")), "54");
}

TEST_F(GapGridTest, EveryMarkKeepsWhatWasTypedWhereverTheEditorGoesNext)
{
    const auto typeKeys = [&](const QString& keys) {
        for (const QChar key : keys)
            app.key(Qt::Key_unknown, {}, key);
    };
    openGrid();
    app.type(grid("data1viii"), "7");
    // From the last column Tab goes on to the first column of the next student, and Backtab
    // returns. A mark is replaced when typing starts on it, so the 7 becomes 9, not 79.
    app.key(Qt::Key_Tab);
    typeKeys("12");
    app.key(Qt::Key_Backtab);
    typeKeys("9");
    app.type(grid("data3ii"), "5x");
    app.press(grid("data4i"));
    typeKeys("0");

    const std::pair<const char*, const char*> typed[] = {
        {"data1viii", "9"}, {"data2i", "12"}, {"data3ii", "5"}, {"data4i", "0"}};
    tap(grid("savesubjectprofile"));
    for (const auto& [mark, value] : typed) {
        EXPECT_EQ(text(grid(mark)), value) << mark;
        EXPECT_EQ(service.last("gapoverviewsave.php").at(mark), value) << mark;
    }

    // On another page the editor shows that page's mark, and typing over it changes only it.
    tap(nextSkills);
    const QString shown = text(grid("data4i"));
    EXPECT_EQ(text(grid("data4i.markeditor")), shown);
    app.press(grid("data4i"));
    typeKeys("3");
    EXPECT_EQ(text(grid("data4i")), "3");

    // A mark too long for its tile keeps to it, cut short, once the editor has moved on.
    const QString longMark(20, '9');
    app.type(grid("data5i"), longMark);
    app.key(Qt::Key_Tab);
    EXPECT_EQ(text(grid("data5i")), longMark);
    // Goes down to the Qt item, because the app's own text is the full mark and does not tell how
    // much of it is drawn.
    const QQuickItem& drawn = *findItem(app.app().display().stage().quickItem(), grid("data5i"));
    EXPECT_TRUE(drawn.property("truncated").toBool());
    EXPECT_LE(drawn.property("paintedWidth").toReal(), drawn.width());
}

TEST_F(GapGridTest, AStudentsReportNamesTheBestAndWorstShares)
{
    const std::string student = service.idOf("ADAMSK");
    service.sql("DELETE FROM gap_marks");
    // Of 4, 4, 5, 6 and 5: the shares are in another order than the marks.
    service.sql("INSERT INTO gap_marks VALUES (?1, ?2, 1, '4'), (?1, ?2, 2, '3'), (?1, ?2, 4, '3'),"
                " (?1, ?2, 5, '3'), (?1, ?2, 9, '0')",
                {algebra, student});
    openGrid();
    tap(grid("report1"));
    // The student is asked for by id, so two students of the same name could not be mixed up.
    EXPECT_EQ(service.last("gaploadreport2.php"), (Variables{{"gapnumber", algebra},
                                                             {"studentid", student},
                                                             {"subject", "MATHS"},
                                                             {"classname", "10A"},
                                                             {"centrevalue", "DEMO"},
                                                             {"yeargroup", "10"}}));
    // The shares are 1, 0.75, 0.6, 0.5 and 0 for skills 1, 2, 4, 5 and 9. The first two are the
    // best, and skills 5 and 9 the worst. By marks alone skills 2, 4 and 5 would tie at 3.
    const std::pair<QString, QString> report[] = {{"studentname", "ADAMSK"},
                                                  {"www1", "Collect like terms"},
                                                  {"www2", "Expand a single bracket"},
                                                  {"ebi1", "Expand two brackets"},
                                                  {"ebi2", "Solve simultaneous equations"},
                                                  {"ff1", "Expand (x + 3)(x - 5)"},
                                                  {"ff2", "Solve 3x - y = 7 and x - y = 1"}};
    for (const auto& [field, value] : report)
        EXPECT_EQ(text("gapanalysisreport." + field), value);

    tap("gapanalysisreport.submitdate");
    tap(grid("report2"));
    EXPECT_TRUE(inView("gapanalysisreport")) << "a student without marks has an empty report";
    EXPECT_EQ(text("gapanalysisreport.www1"), "");
}

TEST_F(GapGridTest, AsksForAReportByAnyIdAndShowsNoShortOne)
{
    service.answerList("gaploadreport2.php", positions(5));
    openGrid();
    // A numeric id loses its leading zeros but must survive beyond the 32-bit signed range, whose
    // top is 2147483647. An id that is no number is sent as it stands.
    for (const auto& [id, sent] : {std::pair("004200000000", "4200000000"), {"X7", "X7"}}) {
        QStringList page = positions(251);
        // Position 17 holds the id of the page's first student.
        page[17] = id;
        service.answerList("gapoverview3.php", page);
        tap("crashed");
        tap(grid("report1"));
        EXPECT_EQ(service.last("gaploadreport2.php").at("studentid"), sent);
        EXPECT_FALSE(inView("gapanalysisreport"));
    }
}

TEST_F(GapGridTest, PrintsOnceWhateverComesOfIt)
{
    openGrid();
    // Set directly, to have a subject with characters that would break the query if they were not
    // escaped: the ampersand, the blank and the plus.
    app.app().state().subjectfocus = "D&T +";
    tap(grid("reportprint"));
    ASSERT_EQ(service.count("test2.php"), 1);
    EXPECT_EQ(service.requests("test2.php").front().query,
              "centreid=DEMO&gapanalysisnumber=" + algebra +
                  "&subject=D%26T%20%2B&classname=10A&yeargroup=10&teacherid=1");
    tap("availableondesktop.yesbutton");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(GapGridTest, ShowsTheClassReportUntilItIsClosedOrTheScreenIsLeft)
{
    // Looks at a pixel near the bottom of the screen. The web view starts at 95 and is 705 high,
    // so it ends at 800 and row 799 is the last one it covers.
    const auto shows = [&](QColor colour) { return app.shot().pixelColor(400, 799) == colour; };
    service.answerWith("gapwebview.php", {.contentType = "text/html", .body = "<body bgcolor=#00ff00>"});
    openGrid();
    app.app().state().subjectfocus = "D&T +";
    tap(grid("reportwhole"));
    ASSERT_EQ(service.count("gapwebview.php"), 1);
    EXPECT_EQ(service.requests("gapwebview.php").front().query,
              "centreid=DEMO&gapanalysisnumber=" + algebra +
                  "&subject=D%26T%20%2B&classname=10A&yeargroup=10");
    // The page is painted some time after its reply, so the test waits for the colour itself.
    app.waitUntil([&] { return shows(Qt::green); });
    EXPECT_EQ(app.get("webView").y, 95);
    EXPECT_EQ(app.get("webView").height, 705);

    app.press("closewindow");
    app.advance(500ms);
    // Opens the report again while it is still closing; the close button must end in its open
    // position and not be carried off by the earlier slide.
    tap(grid("reportwhole"));
    EXPECT_EQ(app.get("closewindow").x, 191.95);
    tap("closewindow");
    EXPECT_EQ(app.get("closewindow").x, 877.95);
    EXPECT_FALSE(shows(Qt::green));
    EXPECT_FALSE(app.isBlocked());

    service.hold("gapwebview.php");
    app.press(grid("reportwhole"));
    // The third request, after the first opening and the one during the close. Recovery then comes
    // while the page is still loading, and neither the report nor a load error may follow.
    awaitRequests("gapwebview.php", 3);
    tap("crashed");
    EXPECT_FALSE(inView("webView"));
    EXPECT_FALSE(inView("closewindow"));
    EXPECT_FALSE(app.has("errorconnectionmessage")); // not even built
}

TEST_F(GapGridTest, AClassReportThatIsNoPageIsALoadError)
{
    // A server error, a page with status 404 and a plain status reply: none of them may be shown
    // as a report, even though the second is proper HTML.
    const school::Reply faults[] = {
        school::Reply::error(500),
        {.httpStatus = 404, .contentType = "text/html", .body = "<h1>Not here</h1>"},
        school::Reply::status("false")};
    openGrid();
    for (const school::Reply& fault : faults) {
        service.answerWith("gapwebview.php", fault);
        tap(grid("reportwhole"));
        ASSERT_TRUE(inView("errorconnectionmessage")) << fault.httpStatus;
        EXPECT_FALSE(inView("webView"));
        EXPECT_FALSE(inView("closewindow"));
        EXPECT_TRUE(app.isBlocked());
        tap("errorconnectionmessage.okbutton");
    }

    // After three failures a good page must still open, so none of them may leave the viewer
    // unusable.
    service.restore("gapwebview.php");
    tap(grid("reportwhole"));
    EXPECT_TRUE(inView("webView"));
}

TEST_F(GapGridTest, TheServiceRefusesWhatIsMalformedOrSomeoneElses)
{
    openList();
    // These steps make the app send a valid request to each script, and the cases below alter one
    // value in it at a time. A refusal can then be put down to that value alone.
    tap(row(1, "editsubject"));
    tap("gapanalysisview.submitdate");
    tap(row(1, "openforum"));
    tap(grid("savesubjectprofile"));

    const std::tuple<const char*, const char*, std::string> changes[] = {
        {"gapget3.php", "centrevalue", "HILL"},
        {"gapload3.php", "yeargroup", "8"},
        {"gapsave3.php", "userid", "2"},
        {"gapsave3.php", "titled", "A,B"},
        {"gapsave3.php", "mark64", "ten"},
        {"gapoverview3.php", "skillgapnumber", "9"},
        {"gapoverviewsave.php", "data16viii", "-1"},
        {"gapoverviewsave.php", "dataid16", service.sql("SELECT max(id) FROM students").at(0).at(0)}};
    for (const auto& [script, name, value] : changes) {
        Variables variables = service.last(script);
        variables.at(name) = value;
        EXPECT_EQ(service.status(script, variables), "false") << script << ' ' << name;
    }

    // The variables of the list request name the right teacher and class, so only the colleague's
    // analysis is left as a reason to refuse the delete.
    Variables colleagues = service.last("gapget3.php");
    colleagues["datenumber"] = idOf("TRIGONOMETRY");
    EXPECT_EQ(service.status("gapanalysisdelete.php", colleagues), "false");
}

TEST(GapClassPageTest, ShowsStoredTextAsTypedAndNeverAsMarkup)
{
    TestService service;
    // Stores a tag and the substitute for a comma, to check both steps at once: the comma comes
    // back, and the angle brackets are sent as character references, so a browser shows them as
    // text.
    service.sql("UPDATE gap_skills SET question = '<b>1@@@@@@@@@@2'");
    const std::string query = "centreid=DEMO&gapanalysisnumber=1&subject=MATHS&classname=10A&yeargroup=10";
    for (const char* path : {"gapwebview.php", "test2.php"}) {
        // Calls the service directly, with one query for both pages. It includes the teacher's id,
        // which the app sends for printing but not for the class report.
        const auto page = service.school().answer(
            {.method = school::Method::get, .path = path, .query = query + "&teacherid=1"});
        EXPECT_THAT(page.body,
                    testing::AllOf(testing::HasSubstr("&#60;b&#62;1,2"), testing::HasSubstr("ADAMSK")));
    }
}

} // namespace
