/*
 * Fills a list of eight from replies that hold title and id in pairs, then the total, then details
 * for each row. The two show methods write the titles their own way and meet in keepIdsAndShow,
 * which stores the ids for later presses and lets PagedList show the page. Saves and deletes end
 * in a fresh load, so the rows always come from a reply.
 */
#include "app/AssessmentList.h"

#include "service/Escaping.h"
#include "service/Numbers.h"

namespace {

// A reply begins with a title and an id for each row, and then the total.
constexpr int totalPosition = 2 * AssessmentList::rows;

// Row 1 has its title at 0 and its id at 1, row 8 at 14 and 15; the total follows at 16 and the
// details at 17.
int titlePosition(int row)
{
    return 2 * (row - 1);
}

} // namespace

AssessmentList::AssessmentList(AppController& app, QString panelName, QString backName, BackFlag* arrival)
    : PagedList(app, rows,
                {.panel = std::move(panelName), .rows = "importantwebsite", .back = std::move(backName)},
                arrival)
{
}

void AssessmentList::enter(Steps steps)
{
    // Set before the base class enters, as that already sends the first request.
    listPanel().text("subjecttitle").setValue(isTutorGroup(state().subjectfocus) ? " " : state().classfocus);
    PagedList::enter(std::move(steps));
}

void AssessmentList::showOwnedPage(const ListReply& page)
{
    for (int number = 1; number <= rows; ++number) {
        title(number).setValue(page.at(titlePosition(number)));
        const bool isOwn = state().owns(page.at(detailsPosition + number - 1));
        // Set on each load, because the same row holds another item on the next page.
        row(number).button("editsubject").setVisible(isOwn);
        row(number).button("deletedate").setVisible(isOwn);
    }
    keepIdsAndShow(page);
}

void AssessmentList::showFreeTextPage(const ListReply& page)
{
    for (int number = 1; number <= rows; ++number)
        title(number).setValue(page.unescaped(titlePosition(number)));
    keepIdsAndShow(page);
}

void AssessmentList::keepIdsAndShow(const ListReply& page)
{
    for (int number = 1; number <= rows; ++number)
        test.at(number - 1) = page.at(titlePosition(number) + 1);
    showPage(page.integer(totalPosition));
}

int AssessmentList::idNumber(int row) const
{
    // The id kept as text may hold no number, which gives 0.
    return leadingInteger(id(row)).value_or(0);
}

void AssessmentList::save(const QString& script, const Form& form) const
{
    // The list stays in view until the save is done, and then reloads the same page.
    request(script, form).onDone({this, &PagedList::slideOutAndReload});
}

void AssessmentList::remove(const QString& script, const Form::Variable& item)
{
    // The slide and the request start together; the reload waits for the reply, not for the slide.
    listPanel().slideOut(Side::left);
    request(script, {{"userid", state().iduser}, item}).onDone({this, &PagedList::restart});
}

void AssessmentList::fadeOutArrowIfFullyShown() const
{
    // An arrow that is hidden or still fading is left as it is.
    if (panel("forward").alpha() == 1)
        fadeOutArrow();
}

QString escapeInPlace(const Field& field)
{
    const QString escaped = escapetext(field.value());
    // A later read of the field gives the escaped text, not what was typed.
    field.setValue(escaped);
    return escaped;
}
