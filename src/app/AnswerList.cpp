/*
 * Shows pages of names with their answers on top of PagedList, which loads, counts and slides
 * them. The screen hands over its steps on entry; this class keeps the back button for itself,
 * because leaving and turning back differ here from the plain list. A pressed row puts its answer
 * and name into the app state for the step that follows.
 */
#include "app/AnswerList.h"

AnswerList::AnswerList(AppController& app, Side backwards)
    : PagedList(app, rows,
                {.panel = "resultsregister",
                 .rows = "student",
                 .back = "studentback",
                 .screenKeepsBack = true,
                 .arrow = "studentforward",
                 .arrowButton = "studentforwardbutton",
                 .label = "pagenumber"}),
      m_backwards(backwards)
{
}

void AnswerList::enter(const Steps& steps)
{
    PagedList::enter({.load = steps.load});
    // PagedList leaves this button alone because screenKeepsBack is set.
    button("studentback").arm({this, &AnswerList::studentbackbuttonpress, steps.leave});
    for (int number = 1; number <= rows; ++number) {
        const Button highlightstudent = row(number).button("highlightstudent");
        highlightstudent.arm({this, &AnswerList::studenthighlightedbuttonpress, number, steps.view});
    }
}

void AnswerList::emptyRows() const
{
    for (int number = 1; number <= rows; ++number) {
        row(number).hide();
        row(number).text("studentname").clear();
    }
}

void AnswerList::fillRows(const ListReply& page) const
{
    // Row 1 takes items 0 and 32, row 32 takes items 31 and 63.
    for (int number = 1; number <= rows; ++number) {
        const Panel student = row(number);
        student.text("studentname").setValue(page.at(number - 1));
        student.text("studentresponse").setValue(page.unescaped(rows + number - 1));
    }
}

void AnswerList::openViewer(const Dialog& viewer, const QString& closeButton) const
{
    viewer.closeOn(closeButton, [this] { overlay().hideDimmer(); });
    overlay().showDimmer();
    viewer.open();
}

void AnswerList::studenthighlightedbuttonpress(int number, const Step& view) const
{
    // The state is filled before view runs, since that step finds the chosen row there.
    // studenthighlighteda holds the answer here, not an id.
    state().studenthighlighteda = answer(number);
    state().studenthighlightedb = row(number).text("studentname").value();
    view();
}

void AnswerList::studentbackbuttonpress(const Step& leave)
{
    // No overlay and no slide here: on the first page both are left to the step.
    if (isOnFirstPage())
        return leave();

    showbusyoverlay();
    turnBack(m_backwards);
}
