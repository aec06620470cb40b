/*
 * Shows the notices of the class in focus a page at a time and lets the teacher add and delete
 * them. Entering wires the dialog and the cards and hands the board its load method, which later
 * steps use again to show the outcome of a change. Notices are escaped on the way out and
 * unescaped on the way in.
 */
#include "screens/noticeboards/HouseFeed.h"

#include "service/Escaping.h"

HouseFeed::HouseFeed(AppController& app)
    : Presenter(app), m_board(app, {.panel = "feedcard", .rows = "importantfeed", .back = "feedback"})
{
}

void HouseFeed::enterhousefeed()
{
    feedview().field("titletext").restrict("A-Z ");
    feedview().button("nobutton").arm({this, &HouseFeed::feednobuttonpress});
    feedview().closeOn("yesbutton", {this, &HouseFeed::feeddonebuttonpress});

    button("feedcard.addtolist").arm({this, &HouseFeed::feedaddtolistbuttonpress});
    for (int card = 1; card <= Noticeboard::cards; ++card)
        m_board.row(card).button("deletefeed").arm({this, &HouseFeed::feeddelbuttonpress, card});

    m_board.enter({.load = {this, &HouseFeed::loadfeeds}, .leave = returningToMenu()});
}

void HouseFeed::loadfeeds()
{
    m_board.listPanel().park();
    request("housefeedget.php", classForm().add(m_board.itemNumbers("feednumber")))
        .onList({this, &HouseFeed::onLoginCompletefeed});
}

void HouseFeed::onLoginCompletefeed(const ListReply& page)
{
    // Pairs of date and notice, then the total.
    for (int card = 1; card <= Noticeboard::cards; ++card) {
        // Card 3 reads its date from item 4 and its notice from item 5.
        m_board.row(card).text("feedfeed").setValue(page.at(2 * card - 2));
        m_board.importantsubject(card).setValue(page.unescaped(2 * card - 1));
    }
    // Eight pairs fill items 0 to 15, so the total is item 16.
    m_board.showPage(page.integer(2 * Noticeboard::cards));
}

void HouseFeed::feedaddtolistbuttonpress()
{
    m_board.makeWay();
    feedview().field("titletext").clear();
    feedview().open();
}

void HouseFeed::feednobuttonpress()
{
    feedview().close(Side::right);
    // Nothing has changed, so the same cards come back without a new load, a second later to let
    // the dialog go first.
    m_board.listPanel().slideIn(Side::left).after(1s);
    hidebusyoverlay();
}

void HouseFeed::feeddonebuttonpress()
{
    const QString notice = feedview().field("titletext").value();
    // An empty notice is not sent, but the load is still needed to bring back the list that
    // makeWay slid away.
    if (notice.isEmpty()) {
        loadfeeds();
        return;
    }

    const Form form =
        classForm().add({{"feedevent", escapetext(notice)}, {"centrevalue", state().centrevalue}});
    request("feednew.php", form).onDone({this, &HouseFeed::loadfeeds});
}

void HouseFeed::feeddelbuttonpress(int card)
{
    m_board.askToDelete("feeddeletemessage", card, {this, &HouseFeed::feedyesbuttonpress, card});
}

void HouseFeed::feedyesbuttonpress(int card)
{
    m_board.sendDelete("feeddelete.php", classForm().add("feednumber", m_board.itemNumber(card)));
}
