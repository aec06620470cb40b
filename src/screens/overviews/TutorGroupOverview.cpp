/*
 * Shows a tutor group in an OverviewGrid with six numeric columns and, beside each row, an
 * ambition text that the grid itself knows nothing of. tutorporetrieveall() asks for a page, the
 * grid fills names, ids and cells, and the callback then writes the ambitions.
 */
#include "screens/overviews/TutorGroupOverview.h"

#include "app/AppController.h"

namespace {

// Fourteen rows of seven items take up 0 to 97, the ids 98 to 111 and the total 112; the ambitions
// follow as 113 to 126.
constexpr int ambitionsPosition = 113;

} // namespace

TutorGroupOverview::TutorGroupOverview(AppController& app)
    : Presenter(app),
      m_grid(app,
             {.back = "poback3",
              .columns = {"0-9", "0-9", "0-9", "0-9", "0-9", "0-9."},
              .listScript = "tutorpodataretrieve3.php",
              .reply = {.rowLength = 7, .columnsInRow = 6, .ids = 98, .total = 112, .size = 127},
              .saveScript = "tutorposaveall.php"},
             &tutorpobackvalue)
{
    app.onSignInScreen({&tutorpobackvalue, &BackFlag::reset});
}

void TutorGroupOverview::entertutorgroupoverview()
{
    // No leave step is given, so back on the first page returns to the menu.
    m_grid.enter({.load = {this, &TutorGroupOverview::tutorporetrieveall},
                  .save = {this, &TutorGroupOverview::saveperformanceoverviewbuttonpressc}});
}

void TutorGroupOverview::tutorporetrieveall()
{
    const Form form{
        {"userid", state().iduser}, {"classname", state().classfocus}, {"centrevalue", state().centrevalue}};
    m_grid.requestPage(form, {this, &TutorGroupOverview::onLoginCompletepodataretrieve11b});
}

void TutorGroupOverview::onLoginCompletepodataretrieve11b(const ListReply& page)
{
    // Row 3 reads item 115. The ambitions are shown but not among the values that save() sends.
    for (int row = 1; row <= OverviewGrid::rows; ++row)
        m_grid.listPanel()
            .text(numbered("ambition", row))
            .setValue(page.unescaped(ambitionsPosition + row - 1));
}

void TutorGroupOverview::saveperformanceoverviewbuttonpressc()
{
    m_grid.save({{"userid", state().iduser}});
}
