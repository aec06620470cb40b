/*
 * Turns the pages of a list: a press changes the page number, slides the list out and runs the
 * load step at the slide's end; the screen answers the reply with showPage, which slides the list
 * in again. The arrival flag carries the direction from the slide out to the slide in.
 */
#include "app/PagedList.h"

// Without a flag from outside, the list uses its own, which enter resets. One from outside is left
// set, as the screen before may have set it for this arrival.
PagedList::PagedList(AppController& app, int size, Names names, BackFlag* arrival)
    : Presenter(app), Pager(size), m_names(std::move(names)), m_arrival(arrival ? *arrival : m_pageBack)
{
}

void PagedList::enter(Steps steps)
{
    m_steps = std::move(steps);
    m_pageBack.reset();
    // Until the first reply gives a total, there is no next page to turn to.
    setTotal(0);

    const Panel arrow = panel(m_names.arrow);
    arrow.hide();
    arrow.button(m_names.arrowButton).arm({this, &PagedList::forwardbuttonpress});
    if (!m_names.screenKeepsBack)
        button(m_names.back).arm({this, &PagedList::backbuttonpress});
    listPanel().park();
    restart();
}

void PagedList::armRows(const QString& buttonName, const Callback<int>& handler) const
{
    for (int number = 1; number <= size(); ++number)
        row(number).button(buttonName).arm([handler, number] { handler(number); });
}

Transition& PagedList::showPage(std::optional<int> total)
{
    // Comes first, because the rows, the empty notice and the arrow all depend on the total.
    setTotal(total);
    showRows();
    showArrow();
    return slideIn();
}

void PagedList::showRows() const
{
    for (int number = 1; number <= size(); ++number)
        row(number).setVisible(hasRow(number));
    listPanel().panel("emptynotice").setVisible(isEmpty());
}

void PagedList::showArrow() const
{
    const Panel arrow = panel(m_names.arrow);
    arrow.setVisible(hasNextPage());
    if (hasNextPage())
        arrow.fadeIn();
    else
        arrow.button(m_names.arrowButton).passFocusTo(button(m_names.back));
}

Transition& PagedList::slideIn()
{
    hidebusyoverlay();
    // Taking the side resets the flag, so the next page comes from the right unless turnBack sets
    // it again.
    return listPanel().slideIn(m_arrival.takeSide());
}

void PagedList::slideOutAndReload() const
{
    listPanel().slideOut(Side::left).then(m_steps.load);
}

void PagedList::slideOutAndRestart()
{
    toFirstPage();
    showLabel();
    slideOutAndReload();
}

void PagedList::restart()
{
    toFirstPage();
    showLabel();
    m_steps.load();
}

void PagedList::askToDelete(const QString& dialogName, int number, Step yes) const
{
    const Dialog question = dialog(dialogName);
    question.text("titletext").setValue(row(number).text("importantsubject").value());
    showbusyoverlay();
    // Only "no" takes the overlay down; after "yes" it stays up for the step to deal with.
    question.ask(std::move(yes), [this] { hidebusyoverlay(); });
}

void PagedList::sendDelete(const QString& script, const Form& form)
{
    listPanel().slideOut(Side::left);
    panel(m_names.arrow).fadeOut();
    // Goes back to the first page because the page in view may be gone: with eight rows and nine
    // items, deleting the ninth leaves no page two.
    request(script, form).onDone({this, &PagedList::restart});
}

void PagedList::forwardbuttonpress()
{
    // The overlay comes first, so that a second press cannot turn two pages.
    showbusyoverlay();
    panel(m_names.arrow).fadeOut();
    toNextPage();
    showLabel();
    slideOutAndReload();
}

void PagedList::backbuttonpress()
{
    showbusyoverlay();
    panel(m_names.arrow).fadeOut();
    if (isOnFirstPage())
        listPanel().slideOut(Side::right).then(m_steps.leave);
    else
        turnBack(Side::right);
}

void PagedList::turnBack(Side to)
{
    // The load runs at the end of the slide, when the page number below has already changed.
    // Callers check first that this is not the first page.
    listPanel().slideOut(to).then(m_steps.load);
    if (to == Side::right)
        m_arrival.set();
    toPreviousPage();
    showLabel();
}

void PagedList::showLabel() const
{
    // A list without a label has an empty name for it.
    if (!m_names.label.isEmpty())
        text(m_names.label).setValue(label());
}
