/*
 * Works through a class register as a teacher would: paging, choosing, marking for removal,
 * starring and adding students. openRegister reaches it by way of the class menu, and row names a
 * part of one of the 32 rows, which count from 1 again on each page. Outcomes are read on the
 * screen, in the app's state, and in the requests and database of the service. A student's name is
 * read before the press that may take it out of its row.
 */
#include "app/AppController.h"
#include "support/ScreenTest.h"

namespace {

struct ClassRegisterTest : ScreenTest {
    void openRegister(const QString& subject, const QString& className)
    {
        openGroup(subject, className);
        tap("classmenu.myrevision");
    }

    static QString row(int number, const QString& part)
    {
        return QString("progresstrackerhome.student%1.%2").arg(number).arg(part);
    }
    QString name(int number) { return text(row(number, "studentname")); }

    const QString deleteButton = "progresstrackerhome.deleteselectedfromabove";
};

TEST_F(ClassRegisterTest, PagesThroughALargeClassAndBackToTheMenu)
{
    openRegister("PHYSICS", "11B");
    EXPECT_EQ(
        text("progresstrackerhome.registerinfo"),
        "Students add themselves to your register by matching your details. Under their personal profile, set the "
        "school id as DEMO and the year group as year 11. Add or edit PHYSICS on their homescreen and set the group as 11B.");

    tap("studentforward.studentforwardbutton");
    // The second page covers students 33 to 64, so its last row asks for 2 * 32 = 64 even though
    // this class ends at 32 + 4 = 36.
    EXPECT_EQ(service.last("studentnamebb.php").at("studentnumber32"), "64");
    EXPECT_EQ(text("pagenumber"), "Screen 2");
    EXPECT_TRUE(inView(row(4, "star")));
    EXPECT_FALSE(inView(row(5, "star")));
    EXPECT_FALSE(inView("studentforward"));

    // Back goes one page at a time: from the second page to the first, and only from there to the
    // menu.
    app.press("studentback");
    app.advance(1s);
    app.awaitReplies();
    EXPECT_EQ(app.get("progresstrackerhome").x, -800);
    app.settle();

    app.press("studentback");
    app.advance(1s);
    EXPECT_EQ(app.screen(), 21);
    EXPECT_EQ(app.get("classmenu").x, -800);
}

TEST_F(ClassRegisterTest, ARowPutsItsStudentInFocus)
{
    openRegister("MATHS", "10A");
    EXPECT_FALSE(inView("studentforward")) << "a class of exactly 32 has one page";
    const QString chosen = name(17);
    // No time is advanced after the press, as the state changes at once.
    app.press(row(17, "studentname"));
    EXPECT_EQ(app.app().state().studenthighlightedb, chosen);
    EXPECT_EQ(app.app().state().studenthighlighteda.toStdString(), service.idOf(chosen.toStdString()));
}

TEST_F(ClassRegisterTest, RemovesOnlyTheStudentsMarkedOnThePageInView)
{
    openRegister("PHYSICS", "11B");
    app.press(row(2, "deletestudent"));
    // Picture 2 is a marked row and picture 1 an unmarked one. Marks do not pass to the next page:
    // its row 2 starts unmarked, and with no mark there is no delete button.
    EXPECT_EQ(app.get(row(2, "deletestudenthighlight")).picture, 2);
    tap("studentforward.studentforwardbutton");
    EXPECT_EQ(app.get(row(2, "deletestudenthighlight")).picture, 1);
    EXPECT_FALSE(inView(deleteButton));

    const QString leaver = name(3);
    // The second press on row 1 takes its mark off again, which leaves row 3 alone.
    for (const int marked : {1, 3, 1})
        app.press(row(marked, "deletestudent"));
    tap(deleteButton);
    EXPECT_EQ(service.last("deletefromabove.php").size(), 66u);
    // Removal empties the class of the enrolment but keeps the enrolment itself. The comparison is
    // with all such students, so it also fails if row 1 here or row 2 of the first page was
    // removed.
    EXPECT_EQ(
        service.sql("SELECT name FROM accounts JOIN enrolments ON student = accounts.id WHERE class IS NULL"),
        school::Database::Rows{{leaver.toStdString()}});
    EXPECT_EQ(text("pagenumber"), "Screen 1");
    EXPECT_FALSE(inView(deleteButton));
}

TEST_F(ClassRegisterTest, TheStarKeepsNothingAndLeavesTheMarks)
{
    openRegister("MATHS", "10A");
    app.press(row(1, "deletestudent"));
    tap(row(3, "star"));
    EXPECT_EQ(text("starweek.studentname"), name(3));
    app.type("starweek.reasons", "TOP, marks 10");
    // The comma and the small letters are refused, while capitals, digits and spaces are taken.
    // The spaces on either side of `marks` therefore end up together.
    EXPECT_EQ(text("starweek.reasons"), "TOP  10");
    tap("starweek.submitdate");
    // The button shows only while a row is marked, so the mark on row 1 has outlived the star's
    // form.
    EXPECT_TRUE(inView(deleteButton));

    tap(row(4, "star"));
    EXPECT_EQ(text("starweek.reasons"), "");
}

TEST_F(ClassRegisterTest, AddsAFoundStudentOfTheGroupsYear)
{
    // The search for NEW finds both, but only NEWB is in year 7 like group 7E. The first result
    // therefore has no add button and the second has one.
    for (const auto& [user, year] : {std::pair("NEWA", "8"), {"NEWB", "7"}})
        service.school().runStudentCommand(
            "create", {{"centre", "DEMO"}, {"user", user}, {"password", "1"}, {"year", year}});
    openRegister("SCIENCE", "7E");
    EXPECT_TRUE(inView("progresstrackerhome.emptynotice"));

    tap("progresstrackerhome.addstudent");
    app.type("addastudentregister.userid", "NEW");
    tap("addastudentregister.findprofile");
    EXPECT_FALSE(inView("addastudentregister.add1"));
    // Pressed twice in a row: the single request counted below shows that the second press adds
    // nothing.
    app.press("addastudentregister.add2");
    tap("addastudentregister.add2");

    EXPECT_EQ(service.count("editsubjectsave2.php"), 1);
    EXPECT_EQ(service.last("editsubjectsave2.php"), (Variables{{"userid", service.idOf("NEWB")},
                                                               {"subject", "SCIENCE"},
                                                               {"classname", "7E"},
                                                               {"username", "NEWB"},
                                                               {"centreid", "DEMO"},
                                                               {"yearselected", "7"}}));
    EXPECT_EQ(name(1), "NEWB");
    EXPECT_FALSE(app.isBlocked());
}

} // namespace
