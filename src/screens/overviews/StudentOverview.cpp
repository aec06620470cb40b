/*
 * Shows one student's grades in an OverviewGrid and adds two things of its own: a KS2 column that
 * holds the same value in every row, and a dialog for a new subject. Entering arms the controls
 * and starts the grid, which calls back into retrieveall() to load. The reply fills seven columns
 * through the grid, then the eighth through showKs2(). A subject that has been added leads back to
 * retrieveall(), so the new row comes from the service.
 */
#include "screens/overviews/StudentOverview.h"

#include "app/AppController.h"

namespace {

// The reply's rows fill columns 1 to 7 only, so this column is written by showKs2().
constexpr int ks2Column = 8;
// Fourteen rows of nine items take up 0 to 125 and the total is item 126, which makes this the
// last of the 128 items.
constexpr int ks2Position = 127;

} // namespace

// The grid is given the address of performancebackvalue, which the class declares before m_grid so
// that it is constructed first and destroyed last.
StudentOverview::StudentOverview(AppController& app)
    : Presenter(app), m_grid(app,
                             {.back = "poback",
                              .arrow = "forward",
                              .listScript = "dataretrievee.php",
                              .reply = {.rowLength = 9, .columnsInRow = 7, .total = 126, .size = 128},
                              .saveScript = "posaveall5.php"},
                             &performancebackvalue)
{
    // A page back that was cut short must not count for whoever signs in next.
    app.onSignInScreen({&performancebackvalue, &BackFlag::reset});
}

void StudentOverview::enterstudentoverview()
{
    const Panel performanceoverview = m_grid.listPanel();
    performanceoverview.text("recordfocusname").setValue(state().studenthighlightedb);
    performanceoverview.button("addtolist").arm({this, &StudentOverview::poaddsubjectbuttonpress});
    // The row is bound into the callback, so shareKs2Of() knows which cell to copy from.
    for (int row = 1; row <= OverviewGrid::rows; ++row)
        m_grid.cell(row, ks2Column).onEdit({this, &StudentOverview::shareKs2Of, row});

    m_grid.enter({.load = {this, &StudentOverview::retrieveall},
                  .save = {this, &StudentOverview::saveperformanceoverviewbuttonpress},
                  .leave = {this, &StudentOverview::leave}});
}

void StudentOverview::retrieveall()
{
    m_grid.requestPage(studentForm(), {this, &StudentOverview::onLoginCompletedataretrieve});
}

void StudentOverview::onLoginCompletedataretrieve(const ListReply& page)
{
    showKs2(page.at(ks2Position));
}

void StudentOverview::saveperformanceoverviewbuttonpress()
{
    // save() has raised the busy overlay and lowers it on success; this handler lowers it after a
    // failure.
    m_grid.save(studentForm()).onFailure([this] { showNetworkError([this] { hidebusyoverlay(); }); });
}

void StudentOverview::leave()
{
    // The same grid is reached from two places, and cadrelclass decides which of them back returns
    // to.
    moveTo(state().cadrelclass.isSet() ? ScreenId::cadreltutor : ScreenId::tutorhome);
}

/// A student has one KS2 value, whichever row it is typed in.
void StudentOverview::shareKs2Of(int row)
{
    showKs2(m_grid.cell(row, ks2Column).value());
}

void StudentOverview::showKs2(const QString& ks2)
{
    m_grid.listPanel().text("data15i").setValue(ks2);
    for (int row = 1; row <= OverviewGrid::rows; ++row)
        m_grid.cell(row, ks2Column).setValue(ks2);
}

void StudentOverview::poaddsubjectbuttonpress()
{
    // Built before the grid moves, so that no frame of its slide waits for it.
    if (buildOnce("hasAddSubject")) {
        // Restricting and arming belong to the first opening; later ones reuse the dialog and just
        // clear its fields below.
        for (const char* name : {"subjectadd", "classadd"})
            addnewsubject2().field(name).restrict("0-9A-Z");
        addnewsubject2().button("subjectsubmit2").arm({this, &StudentOverview::posubjectsubmitbuttonpress});
    }
    m_grid.listPanel().slideOut(Side::left);
    showbusyoverlay();
    for (const char* name : {"subjectadd", "classadd"})
        addnewsubject2().field(name).clear();
    addnewsubject2().open();
}

void StudentOverview::posubjectsubmitbuttonpress()
{
    const QString subject = addnewsubject2().field("subjectadd").value();
    const QString className = addnewsubject2().field("classadd").value();
    // Submitting with both fields empty acts as a cancel: the dialog closes and the grid slides
    // back without a request.
    if (subject.isEmpty() && className.isEmpty()) {
        addnewsubject2().close();
        m_grid.slideIn();
        return;
    }
    // With just one field filled the dialog stays open as it is, so the other can be completed.
    if (subject.isEmpty() || className.isEmpty())
        return;

    // Locked before the request goes out, so that the dialog takes no second submit while the
    // first is under way.
    addnewsubject2().lock();
    const Form form{{"userid", state().studenthighlighteda},
                    {"addsubject", subject},
                    {"addclass", className},
                    {"yearselected", state().selectedyeargroup}};
    request("addsubject.php", form).onDone([this] {
        // The reload waits for the dialog to finish closing.
        addnewsubject2().close().then({this, &StudentOverview::retrieveall});
    });
}

Form StudentOverview::studentForm() const
{
    return {{"userid", state().studenthighlighteda}, {"yeargroup", state().selectedyeargroup}};
}
