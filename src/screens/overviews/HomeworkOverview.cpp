/*
 * Shows and saves a class's homework grades for one of six terms. The chosen term is the state
 * that ties it together: it lights one button and goes into the form of both loading and saving.
 * Changing it fades the grid out first and then loads the new term into it.
 */
#include "screens/overviews/HomeworkOverview.h"

HomeworkOverview::HomeworkOverview(AppController& app)
    : Presenter(app),
      m_grid(app, {.panel = "homeworkoverview",
                   .back = "poback2",
                   .listScript = "homeworkdataretrieve4.php",
                   .reply = {.rowLength = 9, .columnsInRow = 8, .ids = 126, .total = 141, .size = 142},
                   .saveScript = "homeworksaveall4.php"})
{
}

void HomeworkOverview::enterhomeworkoverview()
{
    // Each visit begins with term 1, chosen before the grid is entered because the load sends it.
    chooseTerm(1);
    for (int term = 1; term <= terms; ++term)
        termButton(term).arm({this, &HomeworkOverview::termbuttonpress, term});

    m_grid.enter({.load = {this, &HomeworkOverview::homeworkretrieveall},
                  .save = {this, &HomeworkOverview::savehomeworkbuttonpress}});
}

void HomeworkOverview::homeworkretrieveall()
{
    // A change of term has faded the grid out where it stood.
    m_grid.listPanel().park();
    m_grid.listPanel().setAlpha(1);
    m_grid.requestPage(termForm());
}

void HomeworkOverview::savehomeworkbuttonpress()
{
    m_grid.save(termForm());
}

void HomeworkOverview::termbuttonpress(int term)
{
    if (term == termnumber)
        return;

    chooseTerm(term);
    showbusyoverlay();
    // Without a next page there is no arrow to fade. Asked now, while the grid still describes the
    // old term.
    if (m_grid.hasNextPage())
        panel("forwardpo").fadeOut();
    // Loading waits for the fade, so that the new grades do not replace the old ones in plain
    // view.
    m_grid.listPanel().fadeOut().then({this, &HomeworkOverview::homeworkretrieveall});
}

void HomeworkOverview::chooseTerm(int term)
{
    termnumber = term;
    for (int each = 1; each <= terms; ++each)
        termButton(each).setPicture(each == term ? 2 : 1);
}

Form HomeworkOverview::termForm() const
{
    return state().groupForm().add({{"yeargroup", state().selectedyeargroup},
                                    {"termnumber", termnumber},
                                    {"centrevalue", state().centrevalue}});
}
