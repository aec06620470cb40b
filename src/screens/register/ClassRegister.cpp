/*
 * Shows a group's students a page at a time and leads from a name to that student's record. Names
 * stand in the rows and ids in studentid, both by row, so the two must be filled together. Marks
 * for deletion are kept in highlight and sent in one request. Adding goes through m_search, which
 * gets a test for who may be offered and a callback that saves the choice. After either change the
 * list slides out and loads again.
 */
#include "screens/register/ClassRegister.h"

#include "service/Numbers.h"

namespace {

QString joiningInstructions(const AppState& state)
{
    // One call with all four values fills the places in a single pass, so a percent sign and digit
    // inside a group's name is not taken for a place.
    return QString(
               "Students add themselves to your register by matching your details. Under their personal profile, "
               "set the school id as %1 and the year group as year %2. Add or edit %3 on their homescreen and "
               "set the group as %4.")
        .arg(state.centrevalue, state.selectedyeargroup, state.subjectfocus, state.classfocus);
}

} // namespace

ClassRegister::ClassRegister(AppController& app)
    : Presenter(app), m_list(app, rows,
                             {.panel = "progresstrackerhome",
                              .rows = "student",
                              .back = "studentback",
                              .arrow = "studentforward",
                              .arrowButton = "studentforwardbutton",
                              .label = "pagenumber"},
                             &state().teacherbackvalue),
      m_search(app, "addastudentregister", "passwordfinder5.php",
               StudentSearch::Adding{.isOffered = std::bind_front(&ClassRegister::isOfGroupsYear, this),
                                     .add = {this, &ClassRegister::changeclass}})
{
}

void ClassRegister::entersubjecthome3()
{
    const Panel progresstrackerhome = m_list.listPanel();
    progresstrackerhome.text("registerinfo").setValue(joiningInstructions(state()));
    progresstrackerhome.button("addstudent").arm({&m_search, &StudentSearch::open});
    progresstrackerhome.button("deleteselectedfromabove")
        .arm({this, &ClassRegister::deleteselectedfromabovebuttonpress});
    m_list.armRows("highlightstudent", {this, &ClassRegister::studenthighlightedbuttonpress});
    m_list.armRows("deletestudent", {this, &ClassRegister::deletestudentbuttonpress});
    m_list.armRows("star", {this, &ClassRegister::studentstarbuttonpress});

    m_search.enter();
    // Comes last, once the rows and the search are ready for use.
    m_list.enter({.load = {this, &ClassRegister::classloadlist}, .leave = returningToMenu()});
}

void ClassRegister::classloadlist()
{
    // A mark belongs to a row, and the next load may put another student there.
    setMarks({});
    // Hides and empties the rows first, so that no student of the previous page stays in view
    // during the request.
    for (int row = 1; row <= rows; ++row) {
        m_list.row(row).hide();
        studentname(row).clear();
    }

    const Form form = state().groupAndCentreForm().add(m_list.itemNumbers("studentnumber"));
    request("studentnamebb.php", form).onList({this, &ClassRegister::onLoginCompletestudentname1});
}

void ClassRegister::onLoginCompletestudentname1(const ListReply& page)
{
    // The names, the total, the ids.
    for (int row = 1; row <= rows; ++row) {
        // Row 1 has its name at item 0 and its id at item rows + 1; the total lies between the two
        // blocks, at item rows.
        studentname(row).setValue(page.at(row - 1));
        studentid.at(row - 1) = page.at(rows + row);
    }
    m_list.showPage(page.integer(rows));
}

void ClassRegister::studenthighlightedbuttonpress(int row)
{
    // The record screen works from these two values, so they are set before the move.
    state().studenthighlighteda = studentid.at(row - 1);
    state().studenthighlightedb = studentname(row).value();

    showbusyoverlay();
    const ScreenId record = isTutorGroup(state().subjectfocus) ? ScreenId::tutorhome : ScreenId::subjecthome;
    m_list.listPanel().slideOut(Side::left).then(movingTo(record));
}

void ClassRegister::studentstarbuttonpress(int row)
{
    // The restriction and the closing button are set up once; the rest below is done on each
    // press, as the dialog still holds the last student's name and reasons.
    if (buildOnce("hasStarOfTheWeek")) {
        field("starweek.reasons").restrict("A-Z 0-9");
        dialog("starweek").closeOn("submitdate", [this] { hidebusyoverlay(); });
    }

    const Dialog starweek = dialog("starweek");
    starweek.field("reasons").clear();
    starweek.text("studentname").setValue(studentname(row).value());
    showbusyoverlay();
    starweek.open();
}

// Only turns the row's mark on or off. Nothing is deleted until the button above the list is
// pressed.
void ClassRegister::deletestudentbuttonpress(int row)
{
    setMarks(std::bitset(highlight).flip(row - 1));
}

void ClassRegister::deleteselectedfromabovebuttonpress()
{
    // Each row is sent, marked or not, as a pair of flag and id with the same number; the flag
    // alone says which students go.
    Form form{{"subject", state().subjectfocus}, {"classname", state().classfocus}};
    for (int row = 1; row <= rows; ++row) {
        form.add(numbered("highlight", row), highlight.test(row - 1) ? "1" : "0");
        form.add(numbered("studentid", row), studentid.at(row - 1));
    }

    showbusyoverlay();
    request("deletefromabove.php", form).onDone([this] {
        // The marks are cleared only when the request is done, before the rows are filled with
        // other students.
        setMarks({});
        m_list.slideOutAndRestart();
    });
}

// Changes to the marks all pass through here, which keeps the pictures and the delete button in
// step with highlight. The button shows only while at least one row is marked.
void ClassRegister::setMarks(std::bitset<rows> marks)
{
    highlight = marks;
    for (int row = 1; row <= rows; ++row)
        m_list.row(row).panel("deletestudenthighlight").setPicture(marks.test(row - 1) ? 2 : 1);
    m_list.listPanel().button("deleteselectedfromabove").setVisible(marks.any());
}

bool ClassRegister::isOfGroupsYear(const StudentSearch::Student& student) const
{
    const auto year = leadingInteger(student.year);
    // The first test matters when neither year can be read: two empty values compare equal, and
    // the student would count as a match.
    return year && year == leadingInteger(state().selectedyeargroup);
}

void ClassRegister::changeclass(const StudentSearch::Student& student)
{
    const Form form{{"userid", student.id},
                    {"subject", state().subjectfocus},
                    {"classname", state().classfocus},
                    {"username", student.userId},
                    {"centreid", state().centrevalue},
                    {"yearselected", state().selectedyeargroup}};
    // Reloads only after the save is done, so that the new student can be in the reply.
    request("editsubjectsave2.php", form).onDone({&m_list, &PagedList::slideOutAndReload});
}
