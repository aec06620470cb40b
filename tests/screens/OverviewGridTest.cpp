/*
 * Tests the four grid screens for filling, paging, saving and recovery, and then what is special
 * to each. A Grid holds the way to a screen, its controls and where its values stand in the list
 * reply. open() keeps a pointer to one, which at(), next(), save() and entranceAfter() follow, so
 * it has to be called before them. The tests for all grids use replies whose items are their own
 * positions, so that a number in a cell or a saved variable tells which item it came from. The
 * later tests mostly read the database or the last request instead.
 */
#include "app/AppController.h"
#include "platform/Items.h"
#include "service/Escaping.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

using Rows = school::Database::Rows;
using testing::IsSupersetOf;

/// One of the four screens, and what it exchanges with the service.
struct Grid {
    // Ends the test's name by way of PrintTo, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int screen;
    bool ofTutorGroup;
    // Tapped in this order once the group is open.
    QStringList way;
    QString panel;
    QString back;
    QString arrow;

    std::string listScript;
    /// Without `userid` and `datanumber1`.
    Variables listVariables;
    // The exact number of items: a reply that is one short is refused.
    int replySize;
    // Counted from 0, like the positions below. positions() puts the total here in place of the
    // number.
    int totalPosition;
    /// The reply position that each of some cells shows.
    std::map<QString, int> cells;

    std::string saveScript;
    // How many variables a save sends in all, so that one too many or too few is noticed.
    std::size_t saveSize;
    /// The reply position that each of some saved variables carries.
    std::map<std::string, int> saved;
};

// The reply gives nine items to a row, so row 14 starts at 13 * 9 = 117. The two cells at 127
// share one value, which belongs to the student rather than to a subject.
const Grid studentGrid{
    .name = "Student",
    .screen = 23,
    .ofTutorGroup = true,
    .way = {"classmenu.cadrel", "cadreltutor.pupil1.gotostudent"},
    .panel = "performanceoverview",
    .back = "poback",
    .arrow = "forward",
    .listScript = "dataretrievee.php",
    .listVariables = {{"yeargroup", "10"}},
    .replySize = 128,
    .totalPosition = 126,
    .cells = {{"data2", 9}, {"data14vii", 124}, {"data3viii", 127}, {"data15i", 127}},
    .saveScript = "posaveall5.php",
    .saveSize = 128,
    .saved = {{"dataid14", 117}, {"dataid14vii", 124}, {"dataid14viii", 127}},
};

// Here column viii has a value for each row, kept apart from the nine-item rows: 142 for row 1 and
// 142 + 13 = 155 for row 14.
const Grid classGrid{
    .name = "Class",
    .screen = 24,
    .ofTutorGroup = false,
    .way = {"classmenu.classoverview"},
    .panel = "performanceoverview",
    .back = "poback2",
    .arrow = "forwardpo",
    .listScript = "podataretrievec7.php",
    .listVariables = {{"subject", "MATHS"},
                      {"classname", "10A"},
                      {"yeargroup", "10"},
                      {"centrevalue", "DEMO"}},
    .replySize = 214,
    .totalPosition = 141,
    .cells = {{"data2", 9}, {"data14vii", 124}, {"data1viii", 142}},
    .saveScript = "posaveall6.php",
    .saveSize = 128,
    .saved = {{"idvalue14", 139}, {"dataid14i", 118}, {"dataid14viii", 155}},
};

// Column viii is the last of a row's nine items: 8 in row 1 and 13 * 9 + 8 = 125 in row 14. The id
// values follow from 126.
const Grid homeworkGrid{
    .name = "Homework",
    .screen = 29,
    .ofTutorGroup = false,
    .way = {"classmenu.gradeoverview"},
    .panel = "homeworkoverview",
    .back = "poback2",
    .arrow = "forwardpo",
    .listScript = "homeworkdataretrieve4.php",
    .listVariables = {{"subject", "MATHS"},
                      {"classname", "10A"},
                      {"yeargroup", "10"},
                      {"centrevalue", "DEMO"},
                      {"termnumber", "1"}},
    .replySize = 142,
    .totalPosition = 141,
    .cells = {{"data2", 9}, {"data1viii", 8}},
    .saveScript = "homeworksaveall4.php",
    .saveSize = 132,
    .saved = {{"idvalue1", 126}, {"dataid14viii", 125}},
};

// A row has seven items here, so row 14 ends at 13 * 7 + 6 = 97. The id values take 98 to 111, and
// the ambitions follow the total, from 113 to 126.
const Grid tutorGrid{
    .name = "TutorGroup",
    .screen = 30,
    .ofTutorGroup = true,
    .way = {"classmenu.classoverview"},
    .panel = "performanceoverview",
    .back = "poback3",
    .arrow = "forwardpo",
    .listScript = "tutorpodataretrieve3.php",
    .listVariables = {{"classname", "10T"}, {"centrevalue", "DEMO"}},
    .replySize = 127,
    .totalPosition = 112,
    .cells = {{"data2", 7}, {"data1vi", 6}, {"ambition1", 113}, {"ambition14", 126}},
    .saveScript = "tutorposaveall.php",
    .saveSize = 99,
    .saved = {{"idvalue1", 98}, {"idvalue14", 111}, {"dataid14vi", 97}},
};

// GoogleTest finds this by the type of its argument, both for failure messages and for
// PrintToStringParamName, which names the tests.
void PrintTo(const Grid& grid, std::ostream* out)
{
    *out << grid.name;
}

struct OverviewTest : ScreenTest {
    // Keeps the address and not a copy, so the grid must outlive the test, as the constants above
    // do.
    void open(const Grid& grid)
    {
        m_grid = &grid;
        grid.ofTutorGroup ? openGroup("TUTOR") : openGroup("MATHS", "10A");
        for (const QString& step : grid.way)
            tap(step);
    }

    /// A reply in which every item but the total is its own position.
    static QStringList positions(const Grid& grid, const QString& total)
    {
        QStringList items;
        // The growing size is the next position, which gives "0", "1", "2" and so on. The total is
        // put in afterwards, over its own number.
        while (items.size() < grid.replySize)
            items += QString::number(items.size());
        items[grid.totalPosition] = total;
        return items;
    }

    QString at(const QString& name) const { return m_grid->panel + '.' + name; }
    QString next() const { return m_grid->arrow + ".forwardbutton"; }
    void save() { tap(at("savesubjectprofile.saveprofile")); }

    /// Where the panel starts from once the press's second has passed and the next page has come.
    double entranceAfter(const QString& button)
    {
        app.press(button);
        app.advance(1s);
        app.awaitReplies();
        // Read before settle(), which would let the panel come to rest.
        const double x = app.get(m_grid->panel).x;
        app.settle();
        return x;
    }

private:
    const Grid* m_grid = nullptr;
};

struct EveryGrid : OverviewTest, testing::WithParamInterface<Grid> {
    const Grid& grid = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Overviews, EveryGrid,
                         testing::Values(studentGrid, classGrid, homeworkGrid, tutorGrid),
                         testing::PrintToStringParamName());

TEST_P(EveryGrid, FillsPagesAndSavesByPosition)
{
    // A page holds 14 rows, so a total of 15 leaves one row for the second page.
    service.answerList(grid.listScript, positions(grid, "15"));
    service.answerStatus(grid.saveScript, "true");
    open(grid);

    Variables asked = grid.listVariables;
    // The student's screen asks on behalf of the student, the other three on behalf of the
    // teacher, who is account 1.
    asked.insert({{"userid", grid.screen == 23 ? service.idOf("ADAMSK") : "1"}, {"datanumber1", "1"}});
    EXPECT_EQ(service.last(grid.listScript), asked);
    for (const auto& [cell, position] : grid.cells)
        EXPECT_EQ(text(at(cell)), QString::number(position)) << cell.toStdString();

    EXPECT_EQ(entranceAfter(next()), 800);
    EXPECT_EQ(service.last(grid.listScript).at("datanumber1"), "15");
    EXPECT_TRUE(inView(at("data1vi")));
    // Just row 1 is in use on the second page, so row 2 and the arrow are hidden.
    for (const QString& hidden : {at("data2"), at("data2vi"), grid.arrow})
        EXPECT_FALSE(app.get(hidden).visible) << hidden.toStdString();

    // Saved from the page with one row in view, yet the variables of row 14 are still expected
    // with their values from the reply.
    save();
    const Variables sent = service.last(grid.saveScript);
    EXPECT_EQ(sent.size(), grid.saveSize);
    for (const auto& [variable, position] : grid.saved)
        EXPECT_EQ(sent.at(variable), std::to_string(position)) << variable;
    EXPECT_EQ(service.count(grid.listScript), 2) << "a save reloads nothing";

    EXPECT_EQ(entranceAfter(grid.back), -800);
    EXPECT_TRUE(inView(at("data14vi")));
    // From the first page, back leaves the grid, and the screen before it comes in from the left.
    app.press(grid.back);
    app.advance(1s);
    app.awaitReplies();
    EXPECT_EQ(app.get(grid.screen == 23 ? "cadreltutor" : "classmenu").x, -800);
}

TEST_P(EveryGrid, RecoversOnItsOwnScreenFromARefusedSaveOrAShortReply)
{
    service.answerStatus(grid.saveScript, "false");
    open(grid);
    save();
    EXPECT_TRUE(app.isBlocked());

    // Recovery loads the list again, so a reply that lacks its last item blocks the app once more,
    // and no half-filled panel may show.
    service.answerList(grid.listScript, positions(grid, "3").mid(0, grid.replySize - 1));
    tap("crashed");
    EXPECT_TRUE(app.isBlocked());
    EXPECT_FALSE(inView(grid.panel));

    // A total that is no number counts as none: the reply has its full size and is accepted, and
    // the notice for an empty grid appears.
    service.answerList(grid.listScript, positions(grid, "many"));
    tap("crashed");
    EXPECT_EQ(app.screen(), grid.screen);
    EXPECT_FALSE(app.isBlocked());
    EXPECT_TRUE(inView(at("emptynotice")));
}

TEST_F(OverviewTest, TabMovesAlongTheRowsAndTypesOverACell)
{
    open(classGrid);
    // Column viii ends row 1, so Tab goes on to the first mark of row 2. What is typed there
    // replaces the old mark, and the small letter and the comma are dropped.
    app.press(at("data1viii"));
    app.key(Qt::Key_Tab);
    for (const QChar character : QString("Ax,*"))
        app.key(Qt::Key_unknown, {}, character);
    EXPECT_EQ(text(at("data2i")), "A*");
}

TEST_F(OverviewTest, ACellWithoutTheKeyboardShowsTheStartOfItsText)
{
    open(classGrid);
    const QString cell = at("data1i");
    // The left of the cell within its border, where the first letters of a text too long for it stand. A text
    // input's bounding rectangle is that of its text, so the cell's own is mapped.
    QQuickItem* const display = app.app().display().stage().quickItem();
    const QQuickItem* const input = findItem(display, cell);
    const QRect box = input->mapRectToItem(display, QRectF(0, 0, input->width(), input->height())).toRect();
    // A strip 24 pixels wide, wide enough for the first digits. It starts inside the border, so
    // that a change of the border does not count.
    const auto start = [&] { return app.shot().copy(box.left() + 3, box.top() + 4, 24, box.height() - 8); };
    const QString digits = "12345678901234567890";
    app.type(cell, digits);
    // Home scrolls the text to its start and gives the picture to compare with.
    app.key(Qt::Key_Home);
    const QImage scrolledToStart = start();

    // Left with the cursor at the end.
    app.key(Qt::Key_End);
    app.key(Qt::Key_Tab);
    EXPECT_TRUE(start() == scrolledToStart);
    EXPECT_EQ(text(cell), digits);
}

TEST_F(OverviewTest, AStudentHasOneKs2ValueWhicheverRowItIsTypedIn)
{
    open(studentGrid);
    EXPECT_EQ(text(at("recordfocusname")), "ADAMSK");
    app.type(at("data3viii"), "6A");
    // Typing here changes nothing: the cell goes on showing the value from row 3.
    app.type(at("data15i"), "1");
    EXPECT_EQ(text(at("data15i")), "6A");
    EXPECT_EQ(text(at("data1viii")), "6A");
    app.type(at("data2v"), "MER");

    // The first save fails at the connection. The second is sent without typing anything again, so
    // the marks must have outlasted the message.
    service.fail("posaveall5.php");
    save();
    tap("errorconnectionmessage.okbutton");
    service.restore("posaveall5.php");
    save();
    EXPECT_FALSE(app.isBlocked());
    // MER went into row 2, which is ENGLISH, and marks the one grade to find. The 6A beside it
    // comes from the student's own record.
    EXPECT_EQ(service.sql("SELECT subject, ks2 FROM grades JOIN enrolments e ON e.id = enrolment"
                          " JOIN students s ON s.id = student WHERE term5 = 'MER' AND grades.year = 10"),
              (Rows{{"ENGLISH", "6A"}}));
}

TEST_F(OverviewTest, AddsASubjectOnlyWithBothFieldsFilled)
{
    const QString submit = "addnewsubject2.subjectsubmit2";
    open(studentGrid);
    tap(at("addtolist"));
    app.type("addnewsubject2.subjectadd", "DRAMA");
    tap(submit);
    // The class is still empty, so the dialog stays open.
    EXPECT_TRUE(inView("addnewsubject2"));
    // With both fields empty the same button closes the dialog and adds nothing; the list keeps
    // its six subjects.
    app.type("addnewsubject2.subjectadd", "");
    tap(submit);
    EXPECT_TRUE(inView(at("data6")));
    EXPECT_FALSE(inView(at("data7")));
    EXPECT_FALSE(app.isBlocked());

    tap(at("addtolist"));
    // The comma, the space and the small letters are dropped, which leaves "DRAMA".
    app.type("addnewsubject2.subjectadd", "DRAMA, new");
    app.type("addnewsubject2.classadd", "10D");
    app.press(submit);
    tap(submit);
    EXPECT_EQ(service.count("addsubject.php"), 1);
    EXPECT_EQ(service.last("addsubject.php"), (Variables{{"userid", service.idOf("ADAMSK")},
                                                         {"addsubject", "DRAMA"},
                                                         {"addclass", "10D"},
                                                         {"yearselected", "10"}}));
    // DRAMA takes row 2, where ENGLISH was, and the list grows to seven rows.
    EXPECT_EQ(text(at("data2")), "DRAMA");
    EXPECT_TRUE(inView(at("data7")));

    tap(at("addtolist"));
    EXPECT_EQ(text("addnewsubject2.classadd"), "");
}

TEST_F(OverviewTest, AStudentNotOpenedFromTheCadrelOverviewLeadsBackToTheTutorRecord)
{
    open(studentGrid);
    // Without the class remembered from that overview, back has nowhere else to go than the
    // record, screen 16.
    app.app().state().cadrelclass.reset();
    tap("poback");
    EXPECT_EQ(app.screen(), 16);
}

TEST_F(OverviewTest, AClassSaveReachesItsOwnSubjectEvenInALockedColumn)
{
    // A stored 0 stands for no value and shows as an empty cell.
    service.sql("UPDATE students SET ks2 = '0'");
    open(classGrid);
    EXPECT_EQ(text(at("data1viii")), "");
    // Makes sure that column 1 is locked, as the test would otherwise prove nothing.
    ASSERT_EQ(app.get(at("padlock1")).picture, 2);
    app.type(at("data2i"), "DIS");
    app.type(at("data2viii"), "5A");
    save();
    EXPECT_FALSE(app.isBlocked());
    // DIS must turn up in a single grade, that of the student in row 2 for MATHS, although the 5A
    // is stored with the student.
    EXPECT_EQ(service.sql(
                  "SELECT name, subject, grades.year, ks2 FROM grades JOIN enrolments e ON e.id = enrolment"
                  " JOIN students s ON s.id = student JOIN accounts a ON a.id = student WHERE term1 = 'DIS'"),
              (Rows{{text(at("data2")).toStdString(), "MATHS", "10", "5A"}}));
}

TEST_F(OverviewTest, APadlockShowsWhatTheServiceHolds)
{
    const auto picture = [&](int column) { return app.get(at(numbered("padlock", column))).picture; };
    open(classGrid);
    tap(at("padlock1"));
    tap(at("padlock8"));
    const Variables sent = service.last("padlock.php");
    EXPECT_EQ(sent.size(), 57u);
    // Id values are sent for the whole class and not just for the 14 rows on the page. The class
    // has 32 students, so the 33rd is empty.
    EXPECT_THAT(sent,
                IsSupersetOf(Variables{{"padlockselected", "8"}, {"padlockvalue", "1"}, {"idvalue33", ""}}));
    EXPECT_NE(sent.at("idvalue32"), "");

    tap(next());
    // The next page loads the padlocks from the service. Column 1 was locked and is now open,
    // column 8 is now locked, and column 2 is as it was.
    EXPECT_EQ((std::array{picture(1), picture(2), picture(8)}), (std::array{1, 2, 2}));

    service.fail("padlock.php");
    // Had the first failure changed the padlock in the app, the second attempt would ask for the
    // opposite value.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(at("padlock3"));
        EXPECT_EQ(service.last("padlock.php").at("padlockvalue"), "1");
        EXPECT_EQ(picture(3), 1);
        tap("errorconnectionmessage.okbutton");
    }
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(OverviewTest, BothReportsAreRequestedAndAnnouncedWhateverComesOfThem)
{
    open(classGrid);
    // One of the two pages fails, yet both must lead to the same message.
    service.fail("individualsheet.php");
    for (const auto& [button, page] :
         {std::pair("reportprint", "progress print.php"), {"reportwhole", "individualsheet.php"}}) {
        tap(at(button));
        EXPECT_EQ(service.requests(page).at(0).query,
                  "centrevalue=DEMO&subject=MATHS&classname=10A&yeargroup=10&teacherid=1");
        EXPECT_TRUE(app.isBlocked());
        tap("availableondesktop.yesbutton");
        EXPECT_FALSE(app.isBlocked());
    }
}

TEST_F(OverviewTest, HomeworkIsKeptByTermAndATermKeepsThePage)
{
    const std::string script = homeworkGrid.listScript;
    open(homeworkGrid);
    // Term 1 is already chosen, so tapping it loads nothing.
    tap(at("term1"));
    EXPECT_EQ(service.count(script), 1);

    tap(next());
    app.press(at("term5"));
    // Halfway through the change the panel and its arrow are both half faded.
    app.advance(500ms);
    EXPECT_DOUBLE_EQ(app.get("homeworkoverview").alpha, 0.5);
    EXPECT_DOUBLE_EQ(app.get("forwardpo").alpha, 0.5);
    app.settle();
    EXPECT_THAT(service.last(script), IsSupersetOf(Variables{{"termnumber", "5"}, {"datanumber1", "15"}}));
    // Picture 2 marks the chosen term and 1 the others.
    EXPECT_EQ(app.get(at("term1")).picture, 1);
    EXPECT_EQ(app.get(at("term5")).picture, 2);

    // A homework mark of 0 is a value of its own: it comes back as "0" when term 5 is opened
    // again, and term 6 does not get it.
    app.type(at("data3viii"), "0");
    save();
    tap(at("term6"));
    EXPECT_EQ(text(at("data3viii")), "");
    tap(at("term5"));
    EXPECT_EQ(text(at("data3viii")), "0");

    // Recovery starts the screen afresh, with term 1 and the first page.
    tap("crashed");
    EXPECT_THAT(service.last(script), IsSupersetOf(Variables{{"termnumber", "1"}, {"datanumber1", "1"}}));
}

TEST_F(OverviewTest, TheTutorGroupSavesItsNumbersAndLeavesTheAmbitions)
{
    const QString ambition = "VET, OR R&D";
    // The comma and the ampersand are stored escaped, and the same escaped text must still be
    // there after the save.
    const std::string stored = escapetext(ambition).toStdString();
    const std::string first = service.idOf("ADAMSK");
    // Leaves a single record to begin with, so the other student's row must be made by the save.
    service.sql("DELETE FROM tutor_records");
    service.sql("INSERT INTO tutor_records (student, sanction1, ambition) VALUES (?, '0', ?)",
                {first, stored});

    open(tutorGrid);
    EXPECT_EQ(text(at("ambition1")), ambition);
    // The counts keep digits alone, so this becomes 12, while the attendance keeps its decimal
    // point and loses the percent sign.
    app.type(at("data1v"), "1.A2");
    app.type(at("data1vi"), "97.5%");
    app.type(at("data2i"), "3");
    save();
    // The 0 that was there before is kept as a number and not taken for empty. Students with
    // nothing typed for them are left out by the condition.
    EXPECT_EQ(service.sql("SELECT sanction1, sanction5, attendance, ambition FROM tutor_records"
                          " WHERE sanction1 <> '' ORDER BY sanction1"),
              (Rows{{"0", "12", "97.5", stored}, {"3", "", "", ""}}));
}

} // namespace
