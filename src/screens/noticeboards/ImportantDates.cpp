/*
 * Shows the teacher's dated events page by page, with a dialog to add one and a question before
 * one is deleted. A load takes two requests in turn, first for the total and then for the page,
 * and the list slides in only when the second has been answered. Adding ends in such a load, even
 * when nothing was typed.
 */
#include "screens/noticeboards/ImportantDates.h"

#include "app/Stepper.h"
#include "service/Numbers.h"

namespace {

constexpr Stepper yearStepper{0, 99};

} // namespace

ImportantDates::ImportantDates(AppController& app)
    : Presenter(app), m_board(app, {.panel = "datecard", .rows = "importantdate", .back = "dateback"})
{
}

void ImportantDates::enterimportantdates()
{
    dateview().field("importantsubject").restrict("A-Z ");
    dayStepper.arm(dateview(), "day", "dateday");
    monthStepper.arm(dateview(), "month", "datemonth");
    yearStepper.arm(dateview(), "year", "dateyear");
    dateview().closeOn("submitdate", {this, &ImportantDates::datedonebuttonpress});

    button("datecard.addtolist").arm({this, &ImportantDates::dateaddtolistbuttonpress});
    for (int card = 1; card <= Noticeboard::cards; ++card)
        m_board.row(card).button("deletefeed").arm({this, &ImportantDates::datedelbuttonpress, card});

    // Has to run before dateback is armed below, so that this screen's own handler is the one that
    // stays.
    m_board.enter({.load = {this, &ImportantDates::loaddates}});
    // In place of the list's own back, because this screen is left with a fade.
    button("dateback").arm({this, &ImportantDates::datebackbuttonpress});
}

void ImportantDates::loaddates()
{
    m_board.listPanel().park();
    request("datetotal.php", teacherForm()).onStatus({this, &ImportantDates::onLoginCompletedatetotal});
}

void ImportantDates::onLoginCompletedatetotal(const QString& datetotal)
{
    request("dategetb.php", teacherForm().add(m_board.itemNumbers("datenumber")))
        .onList({this, &ImportantDates::onLoginCompletedate});
    // The total goes in before the arrow and the rows are shown. The list is still parked
    // meanwhile and waits for the page's reply.
    m_board.setTotal(leadingInteger(datetotal));
    m_board.showArrow();
    m_board.showRows();
}

void ImportantDates::onLoginCompletedate(const ListReply& page)
{
    // Pairs of date and event, so card 8 takes items 14 and 15. No total follows, since it came
    // with its own reply.
    for (int card = 1; card <= Noticeboard::cards; ++card) {
        m_board.row(card).text("feedfeed").setValue(page.at(2 * card - 2));
        m_board.importantsubject(card).setValue(page.at(2 * card - 1));
    }
    m_board.slideIn();
}

void ImportantDates::datebackbuttonpress()
{
    // Back leaves the screen only from the first page; from a later one it turns a page back.
    if (!m_board.isOnFirstPage()) {
        m_board.backbuttonpress();
        return;
    }

    showbusyoverlay();
    // The three fades start together, and the last one started carries the move to the other
    // screen.
    panel("forward").fadeOut();
    m_board.listPanel().fadeOut();
    button("dateback").fadeOut().then(movingTo(ScreenId::subjectlist));
}

void ImportantDates::dateaddtolistbuttonpress()
{
    // The dialog waits for the overlay's fade, which is the transition that makeWay gives back.
    m_board.makeWay().then({this, &ImportantDates::openAddDialog});
}

void ImportantDates::openAddDialog()
{
    dateview().field("importantsubject").clear();
    dateview().text("dateday").setValue("01");
    dateview().text("datemonth").setValue("01");
    dateview().text("dateyear").setValue("15");
    dateview().open();
}

void ImportantDates::datedonebuttonpress()
{
    const QString event = dateview().field("importantsubject").value();
    if (event.isEmpty()) {
        loaddates();
        return;
    }

    const QString day = dateview().text("dateday").value();
    const QString month = dateview().text("datemonth").value();
    const QString year = dateview().text("dateyear").value();
    // The same date goes out in two orders: day 05, month 03 and year 15 give 05/03/15 and
    // 15/03/05. With two digits in each part, the second form sorts by date even as plain text.
    const Form form = teacherForm().add({{"dateevent", event},
                                         {"dated", QStringList{day, month, year}.join('/')},
                                         {"dated2", QStringList{year, month, day}.join('/')}});
    // The reload waits for the answer, so that the new event can already be in the page it
    // fetches.
    request("datenew.php", form).onDone({this, &ImportantDates::loaddates});
}

void ImportantDates::datedelbuttonpress(int card)
{
    m_board.askToDelete("datedeletemessage", card, {this, &ImportantDates::dateyesbuttonpress, card});
}

void ImportantDates::dateyesbuttonpress(int card)
{
    m_board.sendDelete("datedelete.php", teacherForm().add("datenumber", m_board.itemNumber(card)));
}
