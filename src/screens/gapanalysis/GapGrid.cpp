/*
 * Shows a class's marks as a grid of students by skills, with paging in both directions, and saves
 * the edited marks. m_students pages the rows and m_skills the columns; either turn leads to
 * gaploadoverview(), which asks for the page where the two meet. The reply fills the fields, the
 * ids in studid, the maximums in skillmark and the texts in m_skillTexts, then the tiles are
 * coloured and the grid comes in. The marks themselves live in the fields, from which both
 * colouring and saving read them.
 */
#include "screens/gapanalysis/GapGrid.h"

#include "screens/gapanalysis/ColourBand.h"
#include "screens/gapanalysis/GapChoice.h"
#include "service/Numbers.h"

#include <algorithm>

namespace {

/// Where each value, or each run of values, starts in a page's reply.
namespace at {
// The distances between these starts leave room for 16 rows and 8 columns. A start that is moved
// alone makes its run overlap a neighbour.
constexpr int names = 0;
constexpr int studentTotal = 16;
constexpr int ids = 17;
// The marks run row by row, 8 to a row, in the 128 places before the objectives. Row 2, column 3
// is at 33 + 8 + 2 = 43.
constexpr int marks = 33;
constexpr int objectives = 161;
constexpr int maximums = 177;
constexpr int skillCount = 185;
constexpr int maximumTotal = 186;
constexpr int totals = 187;
// Each skill's activity text comes in three pieces, one in each run. For the third skill they are
// at 171, 213 and 221, and they are joined in this order.
constexpr std::array activities{169, 211, 219};
constexpr std::array answers{203, 227, 235};
constexpr int questions = 243;
// One past the last question, which is at 250. The load passes it as the number of values that a
// whole reply has.
constexpr int end = 251;
} // namespace at

// A row's name stands in column 0, and its total in column 9.
constexpr int nameColumn = 0;
constexpr int totalColumn = 9;

// Column 0 adds nothing to the row's name and column 4 adds iv. The same names serve as the form's
// keys when the marks are saved. The column has to be from 0 to 9.
QString cellName(int row, int column)
{
    constexpr std::array numerals{"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"};
    return numbered("data", row) + numerals.at(column);
}

QString tileName(int row, int column)
{
    return numbered("data", row) + numbered("skill", column);
}

int skillCount(const QString& gapcounter)
{
    // The limits come before the conversion, because a double outside the range of int has no
    // defined result. Text that is no number gives 0, and so does a negative one.
    return int(std::clamp(wholeTextNumber(gapcounter).value_or(0), 0.0, 1e9));
}

} // namespace

GapGrid::GapGrid(AppController& app, GapChoice& choice)
    : Presenter(app), m_choice(choice),
      m_students(app, rows, {.panel = "gapanalysisoverview", .back = "gapback"}, &choice.gaptransvalue),
      m_viewers(app, choice), m_classReport(app, choice)
{
}

void GapGrid::entergapanalysisoverview()
{
    text("analysistitle").setValue(m_choice.title);
    armTable();

    const Panel skillcontrols = grid().panel("skillcontrols");
    skillcontrols.button("skillback").arm({this, &GapGrid::turnSkillPage, &Pager::toPreviousPage});
    skillcontrols.button("skillforward.forwardbutton")
        .arm({this, &GapGrid::turnSkillPage, &Pager::toNextPage});
    grid().button("savesubjectprofile").arm({this, &GapGrid::savegapbuttonpress});
    grid().button("reportwhole").arm({&m_classReport, &GapClassReport::gapwebview});
    grid().button("reportprint").arm({&m_classReport, &GapClassReport::gapwebviewprint});

    m_skills.toFirstPage();
    // A page turn in the last visit may have left this set, and a new visit should start with a
    // slide.
    m_fadesIn = false;
    m_students.enter({.load = {this, &GapGrid::gaploadoverview}, .leave = {this, &GapGrid::gapbacktrack}});
    // Moves the grid aside until the first reply, when gaptransitionin() sets it back to 0.
    grid().setX(displaySize);
}

void GapGrid::armTable()
{
    const Panel table = grid();
    // One editor serves every mark, taking each in turn.
    table.field("markeditor").restrict(CharacterSet("0-9"));
    for (int row = 1; row <= rows; ++row)
        table.button(numbered("report", row)).arm({this, &GapGrid::gapreportbuttonpress, row});
    // The objective belongs to the column, so its button is found just once per column, in the
    // tile of row 1.
    for (int column = 1; column <= columns; ++column)
        table.button(tileName(1, column) + ".obj1").arm({this, &GapGrid::showobjbuttonpress, column});
}

// Loading and saving both start from this form, so the marks go back under the skill page that is
// current.
Form GapGrid::pageForm() const
{
    return gapScope(state()).add({{"userid", state().iduser},
                                  {"classname", state().classfocus},
                                  {"gapnumber", m_choice.gapanalysisnumber},
                                  {"skillgapnumber", m_skills.page()}});
}

void GapGrid::gaploadoverview()
{
    // A reply that is cut short would be saved back as blanks.
    request("gapoverview3.php", pageForm().add("studentnumber1", m_students.itemNumber(1)))
        .onList({this, &GapGrid::onLoginCompletegapstudent1}, at::end);
}

void GapGrid::onLoginCompletegapstudent1(const ListReply& page)
{
    for (int row = 1; row <= rows; ++row)
        fillRow(row, page);
    for (int column = 1; column <= columns; ++column)
        fillColumn(column, page);
    grid().text(numbered("mark", totalColumn)).setValue(page.at(at::maximumTotal));
    text("gapcounternumber").setValue(page.at(at::skillCount));
    // Both totals have to be set before gaptransitionin(), which asks the pagers which rows and
    // columns are in use.
    m_students.setTotal(page.integer(at::studentTotal));
    m_skills.setTotal(skillCount(page.at(at::skillCount)));

    gapanalysiscolourcode();
    gaptransitionin();
}

void GapGrid::fillRow(int row, const ListReply& page)
{
    const Panel table = grid();
    const int index = row - 1;
    // Kept by row, because the save and the student reports need the id while the grid shows the
    // name.
    studid.at(index) = page.at(at::ids + index);
    table.text(cellName(row, nameColumn)).setValue(page.at(at::names + index));
    table.text(cellName(row, totalColumn)).setValue(page.at(at::totals + index));
    for (int column = 1; column <= columns; ++column)
        table.field(cellName(row, column)).setValue(page.at(at::marks + index * columns + column - 1));
}

void GapGrid::fillColumn(int column, const ListReply& page)
{
    const int index = column - 1;
    GapViewers::Skill& skill = m_skillTexts.at(index);
    // A fresh value also empties activities and answers. The loops below append to them, so
    // without this the texts of the page before would stay in front.
    skill = {.question = page.unescaped(at::questions + index),
             .objective = page.unescaped(at::objectives + index)};
    for (const int run : at::activities)
        skill.activities += page.unescaped(run + index);
    for (const int run : at::answers)
        skill.answers += page.unescaped(run + index);
    skillmark.at(index) = page.at(at::maximums + index);

    grid().text(numbered("title", column)).setValue(skill.question);
    grid().text(numbered("mark", column)).setValue(skillmark.at(index));
}

// Reads the marks from the fields and not from a reply, so that it also serves after a save, when
// the teacher's edits have changed them. It needs skillmark to be filled.
void GapGrid::gapanalysiscolourcode() const
{
    const Panel table = grid();
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const QString mark = table.field(cellName(row, column)).value();
            table.panel(tileName(row, column)).setPicture(int(colourBand(mark, skillmark.at(column - 1))));
        }
    }
}

void GapGrid::gaptransitionin()
{
    for (int row = 1; row <= rows; ++row)
        showRow(row);
    for (int column = 1; column <= columns; ++column)
        grid().text(numbered("title", column)).setVisible(m_skills.hasRow(column));
    grid().panel("emptynotice").setVisible(m_students.isEmpty());
    showSkillControls();
    m_students.showArrow();

    // A press may have cut the last entrance short, and that one may have been of the other kind.
    grid().setX(0);
    grid().setAlpha(1);
    // The exchange uses the flag up: a turn of the skill page fades in once, and a later load for
    // other students slides in again.
    if (std::exchange(m_fadesIn, false)) {
        hidebusyoverlay();
        grid().fadeIn();
    } else {
        m_students.slideIn();
    }
}

void GapGrid::showRow(int row) const
{
    const Panel table = grid();
    const bool hasStudent = m_students.hasRow(row);
    for (const QString& name :
         {tileName(row, nameColumn), tileName(row, totalColumn), numbered("report", row)})
        table.panel(name).setVisible(hasStudent);
    // The total is hidden too when the analysis has no skill to show.
    table.text(cellName(row, totalColumn)).setVisible(hasStudent && m_skills.hasRow(1));

    for (int column = 1; column <= columns; ++column) {
        // A cell shows if its student and its skill both exist; otherwise the mark and its tile
        // are hidden together.
        for (const QString& name : {cellName(row, column), tileName(row, column)})
            table.panel(name).setVisible(hasStudent && m_skills.hasRow(column));
    }
}

void GapGrid::showSkillControls() const
{
    const Panel skillcontrols = grid().panel("skillcontrols");
    // With a single page of skills there is nothing to turn, so the whole group is hidden.
    skillcontrols.setVisible(!m_skills.isOnFirstPage() || m_skills.hasNextPage());
    const Button back = skillcontrols.button("skillback");
    const Button forward = skillcontrols.button("skillforward.forwardbutton");
    back.setVisible(!m_skills.isOnFirstPage());
    skillcontrols.panel("skillforward").setVisible(m_skills.hasNextPage());
    // A button that has just been hidden hands its focus to the one for the other direction.
    if (!m_skills.hasNextPage())
        forward.passFocusTo(back);
    if (m_skills.isOnFirstPage())
        back.passFocusTo(forward);
    grid().set("firstSkill", m_skills.itemNumber(1));
    // The last page may be partly filled. With 11 skills in 8 columns, the second page would end
    // at 16, and the total brings this down to 11.
    grid().set("lastSkill", std::min(m_skills.itemNumber(columns), m_skills.total()));
}

// The direction comes as a pointer to a Pager method, so one method serves both buttons. The page
// turns first, because the load takes its number from m_skills, and the load starts once the
// overlay is up.
void GapGrid::turnSkillPage(void (Pager::*turn)())
{
    (m_skills.*turn)();
    m_fadesIn = true;
    grid().fadeOut();
    showbusyoverlay().then({this, &GapGrid::gaploadoverview});
}

void GapGrid::gapbacktrack()
{
    // Set before the move, so that the list screen can tell on entry that it was reached by going
    // back.
    m_choice.gaptransvalue.set();
    moveTo(ScreenId::gapanalysislist);
}

// Sends the fields of the whole page, with hidden cells included, next to the student id of each
// row. The marks are sent as they stand in the fields, without a check here.
void GapGrid::savegapbuttonpress()
{
    Form form = pageForm();
    for (int row = 1; row <= rows; ++row) {
        form.add(numbered("dataid", row), studid.at(row - 1));
        for (int column = 1; column <= columns; ++column)
            form.add(cellName(row, column), grid().field(cellName(row, column)).value());
    }

    showbusyoverlay();
    // The tiles take their new colours when the save is done; until then they show those of the
    // earlier marks.
    request("gapoverviewsave.php", form).onDone([this] {
        hidebusyoverlay();
        gapanalysiscolourcode();
    });
}

void GapGrid::gapreportbuttonpress(int row)
{
    // The viewer gets the id for its request and the name as the grid shows it.
    m_viewers.loadgapreport(studid.at(row - 1), grid().text(cellName(row, nameColumn)).value());
}

void GapGrid::showobjbuttonpress(int column)
{
    // The texts came with the page in view, so this needs no request of its own.
    m_viewers.showObjective(m_skillTexts.at(column - 1));
}
