/*
 * Checks the menu of a single group: which buttons it offers, what the app's state keeps after
 * leaving it, and the homework and comparison dialogs opened from it. Most tests enter through
 * openGroup, then replace a script's answer before tapping the button that asks for it, because
 * the dialog is filled from that reply. Besides the screen, two tests read or set the app's state
 * directly.
 */
#include "app/AppController.h"
#include "support/ScreenTest.h"

namespace {

using GroupMenuTest = ScreenTest;

TEST_F(GroupMenuTest, OffersEachKindOfGroupItsOwnButtons)
{
    const auto expectButtons = [this](bool isTutor) {
        EXPECT_EQ(inView("classmenu.housefeed"), isTutor);
        for (const char* name : {"classy", "gradeoverview", "gradebutton.tasksetter", "pobutton.comparison"})
            EXPECT_EQ(inView(QString("classmenu.") + name), !isTutor) << name;
    };

    openGroup("TUTOR");
    expectButtons(true);
    tap("backclassmenu");
    // Leaving the menu puts "0" in place of the focus, so nothing later takes the tutor group as
    // still open.
    EXPECT_EQ(app.app().state().subjectfocus, "0");

    tap("subject2.subject");
    expectButtons(false);
    tap("backclassmenu");
    EXPECT_EQ(app.screen(), 10);
    // After the back the caption keeps the subject but has 0 where the class was.
    EXPECT_EQ(app.app().state().groupCaption(), "MATHS 0");
}

TEST_F(GroupMenuTest, RecoveryDuringTheBackKeepsTheGroupAndEntryForgetsTheCadrelWayBack)
{
    openGroup("MATHS", "10A");
    app.app().state().cadrelclass.set();
    app.press("backclassmenu");
    // Recovery strikes in the middle of the back, before it has ended, so the menu returns with
    // class 10A and not the 0 that a finished back leaves.
    app.advance(500ms);
    tap("crashed");
    EXPECT_EQ(text("classmenu.classy"), "10A");
    EXPECT_FALSE(app.app().state().cadrelclass.isSet());
}

TEST_F(GroupMenuTest, SetsHomework)
{
    openGroup("MATHS", "10A");
    // The reply is day, month and task. Ten @ signs stand for a comma within the task, as commas
    // separate the fields of the list; the dialog shows a comma and the request carries the signs
    // again.
    service.answerList("homeworknamec.php", {"31", "2", "One@@@@@@@@@@ two"});
    tap("classmenu.gradebutton.tasksetter");
    EXPECT_EQ(text("homeworkview.homeworktask"), "One, two");

    // Both values wrap round: day 31 goes up to 01, and month 2 goes down to 1 and then to 12.
    // They are sent with two digits.
    app.press("homeworkview.dayup");
    app.press("homeworkview.monthdown");
    app.press("homeworkview.monthdown");
    tap("homeworkview.submithomework");
    EXPECT_EQ(service.last("homeworksetter2.php"), (Variables{{"userid", "1"},
                                                              {"centrevalue", "DEMO"},
                                                              {"yeargroup", "10"},
                                                              {"subject", "MATHS"},
                                                              {"classname", "10A"},
                                                              {"task", "One@@@@@@@@@@ two"},
                                                              {"dueday", "01"},
                                                              {"duemonth", "12"}}));

    // From here the service answers with what was just stored, hence month 12.
    service.restore("homeworknamec.php");
    tap("classmenu.gradebutton.tasksetter");
    EXPECT_EQ(text("homeworkview.homeworkmonth"), "12");
    // This task is not sent: the count stays at one, and the dialog leaves the app unblocked.
    app.type("homeworkview.homeworktask", "123");
    tap("homeworkview.submithomework");
    EXPECT_EQ(service.count("homeworksetter2.php"), 1);
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(GroupMenuTest, HomeworkKeepsItsDateAsReceivedUnlessItIsNoSoundDate)
{
    openGroup("MATHS", "10A");
    // A sound date keeps its form, so 5/3 gains no zeros. Otherwise each part is mended: "x"
    // becomes 01, "5x" keeps its digit as 05, and month 13 becomes 01. An empty day resets the
    // month too, so ",06" gives 01/01.
    const std::pair<QString, QString> cases[] = {{"5,3", "5/3"},    {"05,03", "05/03"}, {",06", "01/01"},
                                                 {"x,06", "01/06"}, {"5x,12", "05/12"}, {"15,13", "15/01"}};
    for (const auto& [received, shown] : cases) {
        SCOPED_TRACE(received.toStdString());
        service.answerList("homeworknamec.php", {received, "Read"});
        tap("classmenu.gradebutton.tasksetter");
        EXPECT_EQ(text("homeworkview.homeworkday") + '/' + text("homeworkview.homeworkmonth"), shown);
        tap("homeworkview.submithomework");
        const Variables sent = service.last("homeworksetter2.php");
        EXPECT_EQ(QString::fromStdString(sent.at("dueday") + '/' + sent.at("duemonth")), shown);
    }
}

TEST_F(GroupMenuTest, ALateHomeworkReplyDoesNotStopTheMove)
{
    openGroup("MATHS", "10A");
    service.hold("homeworknamec.php");
    // The second press comes while the homework reply is still held. The move to the next screen
    // must win, and the late reply must neither open the dialog nor stop it.
    app.press("classmenu.gradebutton.tasksetter");
    app.press("classmenu.myrevision");
    service.restore("homeworknamec.php");
    app.settle();
    EXPECT_EQ(app.screen(), 22);
}

TEST_F(GroupMenuTest, TheComparisonHidesOnlyRowsNamedZero)
{
    // The first twelve entries name the rows and the other 120 are ten values for each row. Every
    // filler equals its own index, so data1a shows 12 and data12j shows 131.
    QStringList table{"A", "0", "", "0", "0", "0", "0", "0", "0", "0", "0", "L"};
    while (table.size() < 132)
        table += QString::number(table.size());
    service.answerList("performancecomparison2.php", table);

    openGroup("MATHS", "10A");
    tap("classmenu.pobutton.comparison");
    EXPECT_EQ(service.last("performancecomparison2.php"), (Variables{{"userid", "1"},
                                                                     {"subject", "MATHS"},
                                                                     {"classname", "10A"},
                                                                     {"yeargroup", "10"},
                                                                     {"centrevalue", "DEMO"}}));
    EXPECT_EQ(text("performancecomparison.data1a"), "12");
    EXPECT_EQ(text("performancecomparison.data12j"), "131");
    // Row 2 is named "0" and hidden, while row 3 has an empty name and stays in view.
    EXPECT_FALSE(inView("performancecomparison.data2c"));
    EXPECT_TRUE(inView("performancecomparison.data3c"));
    tap("performancecomparison.submithomework");
    EXPECT_FALSE(app.isBlocked());
}

} // namespace
