/*
 * Shows a class's grades in a paged grid and adds what the grid does not handle itself: the ks2
 * column, the padlocks and the printed reports. One reply carries it all; the grid is told where
 * its own part lies, and this class reads the runs after the total. Saving goes through the grid,
 * while a padlock is sent at once by a request of its own. A padlock concerns the whole class, so
 * the ids of all its students are kept from each load.
 */
#include "screens/overviews/ClassOverview.h"

#include "app/AppController.h"
#include "service/Numbers.h"

namespace {

// The grid's rows are set up with 7 columns, so this one is filled here from its own run.
constexpr int ks2Column = 8;

// Where the reply's runs begin, after the total.
constexpr int ks2Position = 142;
// The runs lie end to end: 14 places from 142, the 8 padlocks from 156 to 163, and the 50 ids from
// 164 to 213, which matches the size of 214 given to the grid. If one run grows, those after it
// and the size must move too.
constexpr int locksPosition = 156;
constexpr int classIdsPosition = 164;

} // namespace

ClassOverview::ClassOverview(AppController& app)
    : Presenter(app),
      m_grid(app,
             {.back = "poback2",
              .listScript = "podataretrievec7.php",
              .reply = {.rowLength = 9, .columnsInRow = 7, .ids = 126, .total = 141, .size = 214},
              .saveScript = "posaveall6.php"},
             &pobackvalueclass)
{
    // The flag belongs to this object and outlives a visit, so it is cleared whenever the sign-in
    // screen comes up.
    app.onSignInScreen({&pobackvalueclass, &BackFlag::reset});
}

void ClassOverview::enterclassoverview()
{
    for (int column = 1; column <= padlocks; ++column)
        padlock(column).arm({this, &ClassOverview::padlockbuttonpress, column});

    const Panel performanceoverview = m_grid.listPanel();
    performanceoverview.button("reportprint")
        .arm({this, &ClassOverview::performanceprint, "progress print.php"});
    performanceoverview.button("reportwhole")
        .arm({this, &ClassOverview::performanceprint, "individualsheet.php"});

    m_grid.enter({.load = {this, &ClassOverview::poretrieveall},
                  .save = {this, &ClassOverview::saveperformanceoverviewbuttonpress2}});
}

void ClassOverview::poretrieveall()
{
    const Form form = state()
                          .groupForm()
                          .add("yeargroup", state().selectedyeargroup)
                          .add("centrevalue", state().centrevalue);
    m_grid.requestPage(form, {this, &ClassOverview::onLoginCompletepodataretrieve11});
}

void ClassOverview::onLoginCompletepodataretrieve11(const ListReply& page)
{
    for (int row = 1; row <= OverviewGrid::rows; ++row) {
        // Row 3 reads item 144. A "0" is shown as an empty cell.
        const QString ks2 = page.at(ks2Position + row - 1);
        m_grid.cell(row, ks2Column).setValue(ks2 == "0" ? QString() : ks2);
    }
    for (int column = 1; column <= padlocks; ++column)
        setLocked(column, wholeTextNumber(page.at(locksPosition + column - 1)) != 0);
    // Kept only for sendpadlock, which needs the students on other pages as well.
    for (int student = 0; student < classIds; ++student)
        idpassed.at(student) = page.at(classIdsPosition + student);
}

void ClassOverview::saveperformanceoverviewbuttonpress2()
{
    m_grid.save({{"userid", state().iduser}, {"yeargroup", state().selectedyeargroup}});
}

void ClassOverview::padlockbuttonpress(int column)
{
    // The picture changes before the service has agreed; a failure turns it back.
    setLocked(column, !isLocked(column));
    sendpadlock(column);
}

void ClassOverview::sendpadlock(int column)
{
    Form form = state().groupForm().add({{"centreid", state().centrevalue},
                                         {"yeargroup", state().selectedyeargroup},
                                         {"padlockselected", column},
                                         {"padlockvalue", isLocked(column) ? 1 : 0}});
    // All 50 places are sent, numbered from 1, whether or not the class fills them.
    for (int student = 1; student <= classIds; ++student)
        form.add(numbered("idvalue", student), idpassed.at(student - 1));

    showbusyoverlay();
    request("padlock.php", form)
        .onDone([this] { hidebusyoverlay(); })
        .onFailure({this, &ClassOverview::onFinishloaderpadlockerror, column});
}

void ClassOverview::onFinishloaderpadlockerror(int column)
{
    // Toggling again restores the state from before the press, which holds because each press
    // toggles exactly once.
    setLocked(column, !isLocked(column));
    showNetworkError([this] { hidebusyoverlay(); });
}

void ClassOverview::setLocked(int column, bool locked)
{
    // Columns count from 1 and bits from 0, so column 8 is bit 7. Bit and picture change together
    // here, so go through this method to keep them in step.
    lock.set(column - 1, locked);
    padlock(column).setPicture(locked ? 2 : 1);
}

void ClassOverview::performanceprint(const char* page)
{
    showbusyoverlay();
    // The overlay is tied to the notice and not to the fetch, whose reply is not awaited here.
    showPrintNotice([this] { hidebusyoverlay(); });
    fetch(page, {{"centrevalue", state().centrevalue},
                 {"subject", state().subjectfocus},
                 {"classname", state().classfocus},
                 {"yeargroup", state().selectedyeargroup},
                 {"teacherid", state().iduser}});
}
