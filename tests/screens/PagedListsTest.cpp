/*
 * Runs the same paging, page-label and keyboard checks over tables of lists, one test case per
 * table row. A row gives the presses that lead to its list, and ListTest::SetUp follows them, so a
 * test that takes a List starts on the list's first page. The tests that count rows need the full
 * description in lists; the keyboard tests need just the controls, so they also take the shorter
 * rows of moreLists. The page-label tests find their own way, because they have to measure or look
 * at something before the list has opened.
 */
#include "app/AppController.h"
#include "platform/Items.h"
#include "support/ScreenTest.h"
#include "support/Ways.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// A list of the sample school with a second page, and how to shrink what it holds.
struct List {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores and
    // has to be unique across lists and moreLists, which everyList joins.
    std::string name;
    /// Run by the service first, where the sample school fills only one page.
    std::string sql;
    /// The group whose menu leads to the list; none for the group list's own lists.
    QString subject;
    // Empty for the tutor group, which is found by its subject alone.
    QString className;
    /// The presses from the group menu, or from the group list, to the list's first page.
    QStringList way;
    /// What is typed before the last press of the way, as a search would need.
    std::pair<QString, QString> typed;
    // Also the parent of the "emptynotice" that the paging test looks for. The rows of moreLists
    // leave it empty, as the keyboard tests don't read it.
    QString panel;
    /// A row's path below the panel, without its number.
    QString row;
    // How many rows a full page shows. The paging test wants exactly this many on the first page
    // before it goes on.
    int size;
    // The control that pages on. The tests take its being in view as the sign that another page
    // follows, so the last page is the one without it.
    QString arrow;
    /// The control that pages back.
    QString back;
    /// The control that Tab reaches first, where it is not that one.
    QString first;
    /// The items of the list, as a table and the condition that picks them.
    std::string table;
    // Goes into the SQL twice as it stands, with more conditions added after it by AND, so a
    // condition joined by OR would need its own brackets.
    std::string items;
};

// Each size here is above three, so the three items that keepThree leaves fit on the first page
// and the second comes up empty. Designated initialisers have to keep the order in which List
// declares its members.
const List lists[] = {
    {.name = "Websites",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.usefulwebsite"},
     .panel = "usefulwebsites",
     .row = "importantwebsite",
     .size = 8,
     .arrow = "forward.forwardbutton",
     .back = "websiteback",
     .table = "websites",
     .items = "subject = 'MATHS'"},
    {.name = "Dates",
     .way = {"editprofileextras.importantdates"},
     .panel = "datecard",
     .row = "importantdate",
     .size = 8,
     .arrow = "forward.forwardbutton",
     .back = "dateback",
     .table = "important_dates",
     .items = "teacher = 1"},
    {.name = "Quizzes",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.quizpad"},
     .panel = "quizzes",
     .row = "importantwebsite",
     .size = 8,
     .arrow = "forward.forwardbutton",
     .back = "quizzesback",
     .table = "assessments",
     .items = "kind = 'quiz' AND subject = 'MATHS' AND class = '10A'"},
    {.name = "ForumTopics",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.forumfeedback"},
     .panel = "forumcard",
     .row = "importantdate",
     .size = 8,
     .arrow = "forward.forwardbutton",
     .back = "dateback",
     .table = "forum_topics",
     .items = "subject = 'MATHS'"},
    {.name = "ClassRegister",
     .subject = "PHYSICS",
     .className = "11B",
     .way = {"classmenu.myrevision"},
     .panel = "progresstrackerhome",
     .row = "student",
     .size = 32,
     .arrow = "studentforward.studentforwardbutton",
     .back = "studentback",
     .table = "enrolments",
     .items = "subject = 'PHYSICS' AND class = '11B'"},
    {.name = "HomeworkGrades",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.gradeoverview"},
     .panel = "homeworkoverview",
     .row = "data",
     .size = 14,
     .arrow = "forwardpo.forwardbutton",
     .back = "poback2",
     .table = "enrolments",
     .items = "subject = 'MATHS' AND class = '10A'"},
    {.name = "GapGrid",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.gapfeedback",
             "gapanalysis.importantdate1.openforum"},
     .panel = "gapanalysisoverview",
     .row = "data%1skill0",
     .size = 16,
     .arrow = "forward.forwardbutton",
     .back = "gapback",
     .table = "enrolments",
     .items = "subject = 'MATHS' AND class = '10A'"},
    {.name = "StudentSearch",
     .way = {"editprofileextras.passwordfinder", "findprofile.findprofile"},
     .typed = {"findprofile.userid", "A"},
     .panel = "findprofile",
     .row = "password",
     .size = 7,
     .arrow = "findprofile.forward",
     .back = "findprofile.back",
     .first = "findprofile.userid",
     .table = "accounts",
     .items = "role = 'student' AND name LIKE 'A%'"},
};

// GoogleTest finds this by the type's namespace and uses it in failure messages; without it the
// parameter would be printed as raw bytes.
void PrintTo(const List& list, std::ostream* out)
{
    *out << list.name;
}

struct ListTest : ScreenTest, testing::WithParamInterface<List> {
    void SetUp() override
    {
        const List& list = GetParam();
        // Comes before signing in, so that whatever the app then loads already includes the added
        // rows.
        if (!list.sql.empty())
            service.sql(list.sql.c_str());
        if (list.subject.isEmpty())
            signIn();
        else
            openGroup(list.subject, list.className);
        for (const QString& press : list.way) {
            // The text goes in just before the last press, when the screen with the field is
            // already open: for StudentSearch the first press opens the finder, then "A" is typed,
            // then the search is pressed. The press is compared by its text, so a way must not use
            // its last path earlier on. An empty way, as for Groups, never gets here.
            if (press == list.way.last() && !list.typed.first.isEmpty())
                app.type(list.typed.first, list.typed.second);
            tap(press);
        }
    }
};

struct EveryPagedList : ListTest {
    QString row(int number) const
    {
        const List& list = GetParam();
        // A "%1" marks a number that stands inside the name: "data%1skill0" with 3 gives
        // "data3skill0". For the other rows numbered() builds the name.
        const QString name = list.row.contains("%1") ? list.row.arg(number) : numbered(list.row, number);
        return list.panel + '.' + name;
    }
    // Looks at rows 1 to size, so the result is never above size and a full page gives exactly
    // size.
    int rowsInView()
    {
        int shown = 0;
        for (int number = 1; number <= GetParam().size; ++number)
            shown += int(inView(row(number)));
        return shown;
    }
    /// Leaves the first three items, as a colleague's deletes would.
    void keepThree()
    {
        const List& list = GetParam();
        // Keeps the three lowest ids among the list's items. The condition stands in both halves:
        // inside, it picks which three to keep; outside, it spares the table's other rows, such as
        // the enrolments of other classes. With ids 4, 9, 12 and 20 in the list, 20 goes. The
        // screen isn't told, so its arrow still offers the second page.
        service.sql(("DELETE FROM " + list.table + " WHERE " + list.items +
                     " AND id NOT IN (SELECT id FROM " + list.table + " WHERE " + list.items +
                     " ORDER BY id LIMIT 3)")
                        .c_str());
    }
};

// With no prefix a test is called, for instance,
// EveryPagedList.APagePastTheEndShowsNothingAndPagesBack/Websites.
INSTANTIATE_TEST_SUITE_P(, EveryPagedList, testing::ValuesIn(lists),
                         [](const auto& run) { return run.param.name; });

TEST_P(EveryPagedList, APagePastTheEndShowsNothingAndPagesBack)
{
    const List& list = GetParam();
    // Kept to show that the back control returns to the list's first page rather than leaving the
    // screen, as it can do from a first page.
    const int screen = app.screen();
    // Without a full page and an arrow there would be no second page to fall off, and the checks
    // below would prove nothing.
    ASSERT_EQ(rowsInView(), list.size);
    ASSERT_TRUE(inView(list.arrow));

    // Has to come between seeing the arrow and pressing it: the app must ask for a page that
    // existed when the arrow was drawn.
    keepThree();
    tap(list.arrow);
    EXPECT_EQ(rowsInView(), 0);
    EXPECT_FALSE(inView(list.panel + ".emptynotice")) << "the list is not empty";
    EXPECT_FALSE(inView(list.arrow));

    tap(list.back);
    EXPECT_EQ(app.screen(), screen);
    // Three rather than a full page shows that the first page was fetched again and not brought
    // back as it was.
    EXPECT_EQ(rowsInView(), 3);
    EXPECT_FALSE(inView(list.panel + ".emptynotice"));
}

/// A list with a page label, the presses from its group's menu to it, and the label.
struct Labelled {
    // Must be unique within labelled, as it ends the test's name.
    std::string name;
    QString subject;
    QString className;
    // Holds at least one press, since ComesWithItsList splits off the last one, the press that
    // opens the list.
    QStringList way;
    QString label;
};

void PrintTo(const Labelled& list, std::ostream* out)
{
    *out << list.name;
}

// The rows for a student's own lists in labelled and moreLists add their last press to this. It
// has to stay above both, because objects at namespace scope are initialised in the order they
// stand in the file.
const QStringList toFirstStudent{"classmenu.myrevision", "progresstrackerhome.student1.highlightstudent"};

const Labelled labelled[] = {
    {"ClassRegister", "MATHS", "10A", {"classmenu.myrevision"}, "pagenumber"},
    {"Targets", "MATHS", "10A", toFirstStudent + QStringList{"record.targets"}, "targets.targetpage"},
    {"Triumphs",
     "TUTOR",
     {},
     toFirstStudent + QStringList{"tutorrecord.tutortriumph"},
     "triumphs.targetpage"},
    {"Results",
     "MATHS",
     "10A",
     {"classmenu.globalrevision", "feedbackoption.abcdpad", "waitingmessage.nobutton"},
     "pagenumber"},
    {"ForumAnswers",
     "MATHS",
     "10A",
     {"classmenu.globalrevision", "feedbackoption.forumfeedback", "forumcard.importantdate1.openforum"},
     "pagenumber"},
    {"RevisionCards",
     "MATHS",
     "10A",
     {"classmenu.classrevision", "revisionmenu.addrevision"},
     "revisioncardedit.revisionpage"},
    {"MindMaps",
     "MATHS",
     "10A",
     {"classmenu.classrevision", "revisionmenu.addmindmap"},
     "mindmapedit.mindmappage"},
};

struct EveryPageLabel : ScreenTest, testing::WithParamInterface<Labelled> {
    /// Where the label's text ends, and the middle of its line, on the display.
    QPointF placeOf(const QString& label)
    {
        // Half the width to the right of the centre is the text's right end: a centre of (500,
        // 700) and a width of 60 give (530, 700). Comparing ends rather than centres lets labels
        // with texts of different lengths line up.
        return app.centreOf(label) + QPointF(app.get(label).width / 2, 0);
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryPageLabel, testing::ValuesIn(labelled),
                         [](const auto& run) { return run.param.name; });

TEST_P(EveryPageLabel, StandsWhereTheGroupListHasIt)
{
    const Labelled& list = GetParam();
    signIn();
    // Measured before a group is chosen, while the group list is still on the screen.
    const QPointF groups = placeOf("pagenumber");
    EXPECT_LT(groups.x(), app.get("forward").x) << "clear of the next-page arrow";

    // Picks the group from the list already open; openGroup would begin from signing in. It is
    // handed the fixture's tap to press with.
    chooseGroup(
        app, [this](const QString& path) { tap(path); }, list.subject, list.className);
    for (const QString& press : list.way)
        tap(press);
    const QPointF place = placeOf(list.label);
    EXPECT_DOUBLE_EQ(place.x(), groups.x());
    EXPECT_DOUBLE_EQ(place.y(), groups.y());
}

TEST_P(EveryPageLabel, ComesWithItsList)
{
    const Labelled& list = GetParam();
    openGroup(list.subject, list.className);
    for (const QString& press : list.way.first(list.way.size() - 1))
        tap(press);
    // A bare press, because the frames to be looked at are the ones before the screen settles.
    app.press(list.way.last());
    EXPECT_EQ(framesShownWhileDimmed(list.label), 0) << "alone on the dimmed page, before its list";
    app.settle();
    // Shows that the label does arrive, fully opaque; otherwise the count of 0 above would also
    // hold for a label that never came.
    EXPECT_TRUE(inView(list.label));
    EXPECT_EQ(app.get(list.label).alpha, 1);
}

/// The lists that the sample school, or a little more in it, fills beyond one page, besides those above.
const List moreLists[] = {
    {.name = "Groups", .way = {}, .arrow = "forward.forwardbutton", .back = "logout.logoutbutton"},
    {.name = "GapGridSkills",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.gapfeedback",
             "gapanalysis.importantdate1.openforum"},
     .arrow = "gapanalysisoverview.skillcontrols.skillforward.forwardbutton",
     .back = "gapanalysisoverview.skillcontrols.skillback",
     .first = "gapback"},
    {.name = "Results",
     .subject = "PHYSICS",
     .className = "11B",
     .way = {"classmenu.globalrevision", "feedbackoption.abcdpad", "waitingmessage.nobutton"},
     .arrow = "studentforward.studentforwardbutton",
     .back = "studentback"},
    {.name = "AddAStudent",
     .subject = "PHYSICS",
     .className = "11B",
     .way = {"classmenu.myrevision", "progresstrackerhome.addstudent", "addastudentregister.findprofile"},
     .typed = {"addastudentregister.userid", "A"},
     .arrow = "addastudentregister.forward",
     .back = "addastudentregister.back",
     .first = "addastudentregister.userid"},
    {.name = "Targets",
     .subject = "MATHS",
     .className = "10A",
     .way = toFirstStudent + QStringList{"record.targets"},
     .arrow = "forward2.forwardbutton2",
     .back = "backbutton2.back2"},
    {.name = "Triumphs",
     .subject = "TUTOR",
     .way = toFirstStudent + QStringList{"tutorrecord.tutortriumph"},
     .arrow = "forward2.forwardbutton2",
     .back = "backtriumph"},
    {.name = "StudentOverview",
     .sql = "WITH RECURSIVE options(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM options WHERE n < 15) "
            "INSERT INTO enrolments (student, subject, class) SELECT student, 'OPTION' || n, '10Z' "
            "FROM enrolments, options WHERE subject = 'TUTOR'",
     .subject = "TUTOR",
     .way = {"classmenu.cadrel", "cadreltutor.pupil1.gotostudent"},
     .arrow = "forward.forwardbutton",
     .back = "poback"},
    {.name = "ClassOverview",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.classoverview"},
     .arrow = "forwardpo.forwardbutton",
     .back = "poback2"},
    {.name = "TutorGroupOverview",
     .subject = "TUTOR",
     .way = {"classmenu.classoverview"},
     .arrow = "forwardpo.forwardbutton",
     .back = "poback3"},
    {.name = "GapAnalyses",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.gapfeedback"},
     .arrow = "forward.forwardbutton",
     .back = "dateback"},
    {.name = "RevisionCards",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.classrevision", "revisionmenu.addrevision"},
     .arrow = "revisionforward.forwardbutton3",
     .back = "revisionback"},
    {.name = "MindMaps",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.classrevision", "revisionmenu.addmindmap"},
     .arrow = "revisionforward.forwardbutton3",
     .back = "revisionback"},
    {.name = "QuizQuestions",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.quizpad", "quizzes.importantwebsite1.editsubject"},
     .arrow = "forward.forwardbutton",
     .back = "quizquestionsback"},
    {.name = "SkillsTests",
     .sql = "INSERT INTO assessments (kind, owner, centre, subject, class, title) "
            "SELECT kind, owner, centre, subject, class, title FROM assessments, "
            "(SELECT 1 UNION SELECT 2 UNION SELECT 3) WHERE kind = 'skills test' AND class = '10A'",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.skillsfeedback"},
     .arrow = "forward.forwardbutton",
     .back = "skillstestback"},
    {.name = "ForumAnswers",
     .subject = "MATHS",
     .className = "10A",
     .way = {"classmenu.globalrevision", "feedbackoption.forumfeedback",
             "forumcard.importantdate1.openforum"},
     .arrow = "studentforward.studentforwardbutton",
     .back = "studentback"},
    {.name = "HouseFeed",
     .subject = "TUTOR",
     .way = {"classmenu.housefeed"},
     .arrow = "forward.forwardbutton",
     .back = "feedback"},
};

// Both tables in one vector, as the keyboard tests run over all of them. It copies from the
// tables, so it must stay below them.
const std::vector<List> everyList = [] {
    std::vector<List> all(std::begin(lists), std::end(lists));
    all.insert(all.end(), std::begin(moreLists), std::end(moreLists));
    return all;
}();

struct EveryPagedListByKeyboard : ListTest {
    QQuickItem* control(const QString& path)
    {
        QQuickItem* const found = findItem(app.app().display().stage().quickItem(), path);
        // Throws rather than returning null. When nothing has the focus, holder() is null too, and
        // tabTo would take two nulls for a match and stop at once.
        if (!found)
            throw Driver::Error(path + " is not there");
        return found;
    }
    // Null while no item in the window has the focus.
    QQuickItem* holder() { return app.app().display().window().activeFocusItem(); }
    static std::string nameOf(const QQuickItem* item)
    {
        // The focus can be on an unnamed item inside a control, so this climbs to the nearest
        // ancestor with a name. A null item, or one with no named ancestor, gives "nothing".
        for (; item; item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                return item->objectName().toStdString();
        }
        return "nothing";
    }
    /// Tabs round the screen until the control has the keyboard.
    void tabTo(const QString& path)
    {
        // Compares before the first Tab, so a control that already has the keyboard costs no key.
        // The limit of 200 turns a control outside the tab order into a failure instead of an
        // endless loop.
        for (int tabs = 0; holder() != control(path); ++tabs) {
            ASSERT_LT(tabs, 200) << "Tab never reaches " << path.toStdString();
            app.key(Qt::Key_Tab);
        }
    }
    /// Whether the keyboard is on the control, in view and with its ring.
    testing::AssertionResult hasTheKeyboard(const QString& path)
    {
        // Returns the reason with the result, so a failure says which of the three conditions
        // broke. A null holder differs from the control and is dealt with here, before its
        // property is read.
        QQuickItem* const item = holder();
        if (item != control(path))
            return testing::AssertionFailure() << "the keyboard is on " << nameOf(item);
        if (!inView(path))
            return testing::AssertionFailure() << "out of view";
        // Qt Quick Controls sets visualFocus when the focus came from the keyboard. An item
        // without the property reads as false.
        if (!item->property("visualFocus").toBool())
            return testing::AssertionFailure() << "with no ring";
        return testing::AssertionSuccess();
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryPagedListByKeyboard, testing::ValuesIn(everyList),
                         [](const auto& run) { return run.param.name; });

TEST_P(EveryPagedListByKeyboard, LeavesTheKeyboardOnAControlInViewAfterEachPage)
{
    const List& list = GetParam();
    ASSERT_TRUE(inView(list.arrow));
    tabTo(list.arrow);

    int page = 1;
    // Presses Space without looking for the arrow again, so each page works only if the last one
    // left the keyboard there. With three pages, the arrow keeps it on page 2; on page 3 the arrow
    // is gone and the back control must have it, which ends the loop with page at 3.
    do {
        ASSERT_LT(page, 10);
        app.key(Qt::Key_Space);
        app.settle();
        ++page;
        EXPECT_TRUE(hasTheKeyboard(inView(list.arrow) ? list.arrow : list.back)) << "on page " << page;
    } while (inView(list.arrow));

    // One Tab on and one back must end where they began, which shows that the back control has a
    // real place in the tab order.
    app.key(Qt::Key_Tab);
    app.key(Qt::Key_Backtab);
    EXPECT_TRUE(hasTheKeyboard(list.back)) << "Tab goes on from the control";

    // One Space for each page turned: from page 3 it runs twice and ends on page 1, where the
    // arrow takes over if the back control is no longer in view.
    for (; page > 1; --page) {
        app.key(Qt::Key_Space);
        app.settle();
        EXPECT_TRUE(hasTheKeyboard(inView(list.back) ? list.back : list.arrow))
            << "back on page " << page - 1;
    }
}

// The reload button at the top right ends the window's order, so the next Tab starts the screen's.
TEST_P(EveryPagedListByKeyboard, TabReachesTheBackControlFirst)
{
    const List& list = GetParam();
    const QString first = list.first.isEmpty() ? list.back : list.first;
    tabTo("crashed");
    app.key(Qt::Key_Tab);
    QQuickItem* const expected = control(first);
    // A text field may pass the focus to an item inside it, so an item within the expected control
    // counts as well.
    EXPECT_TRUE(holder() == expected || expected->isAncestorOf(holder()))
        << "after the reload button the keyboard is on " << nameOf(holder());
    app.key(Qt::Key_Backtab);
    EXPECT_EQ(holder(), control("crashed"))
        << "Shift+Tab goes back to the reload button from " << nameOf(holder());
}

TEST_P(EveryPagedListByKeyboard, APressOnToTheLastPageLeavesTheFocusUnmarked)
{
    const List& list = GetParam();
    // Pages on by pointer until no arrow is left; the limit stops a list whose arrow never goes.
    for (int page = 1; inView(list.arrow); ++page) {
        ASSERT_LT(page, 10);
        tap(list.arrow);
    }
    EXPECT_EQ(holder(), control(list.back)) << "the focus is on " << nameOf(holder());
    // The arrow has gone and the focus has moved to the back control, but no key was pressed, so
    // no ring may be drawn.
    EXPECT_FALSE(holder()->property("visualFocus").toBool());
}

} // namespace
