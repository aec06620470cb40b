/*
 * Shows the subject's shared websites on the board and lets a teacher open, report, add and delete
 * them. A load puts the titles on the cards and keeps address, owner and report mark in an array
 * beside them, which opening and reporting read by card number. Adding and deleting both lead to a
 * fresh load, so the array follows the page in view.
 */
#include "screens/noticeboards/UsefulWebsites.h"

#include "app/AppController.h"

namespace {

/// Any teacher may have written an address, and the system would open a file or a program just as readily.
bool isWebAddress(const QUrl& address)
{
    // An address typed without a scheme has an empty one here and is refused, as are file
    // addresses.
    const bool isWeb = address.scheme() == "http" || address.scheme() == "https";
    // A web scheme with no host after it is not enough.
    return isWeb && address.isValid() && !address.host().isEmpty();
}

} // namespace

UsefulWebsites::UsefulWebsites(AppController& app)
    : Presenter(app),
      m_board(app, {.panel = "usefulwebsites", .rows = "importantwebsite", .back = "websiteback"},
              &usefulwebsitesback)
{
    // The flag outlasts a visit to the screen, so it is cleared at the sign-in screen to keep it
    // from reaching the next teacher who signs in.
    app.onSignInScreen({&usefulwebsitesback, &BackFlag::reset});
}

void UsefulWebsites::enterusefulwebsites()
{
    // Both travel unescaped, and one comma would shift the whole page for every teacher.
    websiteview().field("websitesubject").restrict("^,");
    websiteview().field("websiteaddress").restrict("^,");
    // Armed as a plain button, so the handler has to close the dialog itself.
    websiteview().button("submitwebsite").arm({this, &UsefulWebsites::websitedonebuttonpress});

    text("usefulwebsites.subjecttitle").setValue(state().subjectfocus);
    button("usefulwebsites.addtolist").arm({this, &UsefulWebsites::websiteaddtolistbuttonpress});
    for (int card = 1; card <= Noticeboard::cards; ++card) {
        const Panel row = m_board.row(card);
        row.button("gotolink").arm({this, &UsefulWebsites::gotolinkbuttonpress, card});
        row.button("reportwebsite").arm({this, &UsefulWebsites::reportwebsitebuttonpress, card});
        row.button("deletewebsite").arm({this, &UsefulWebsites::deletewebsitedelbuttonpress, card});
    }

    m_board.enter({.load = {this, &UsefulWebsites::loadwebsites}, .leave = returningToMenu()});
}

void UsefulWebsites::loadwebsites()
{
    m_board.listPanel().park();
    // A load can follow straight from the add dialog, so the dialog is put away along with the
    // list.
    websiteview().park();
    const Form form =
        subjectForm().add("yeargroup", state().yeargroup).add(m_board.itemNumbers("websitenumber"));
    request("websitesgetb.php", form).onList({this, &UsefulWebsites::onLoginCompletewebsite});
}

void UsefulWebsites::onLoginCompletewebsite(const ListReply& page)
{
    // Pairs of title and address, then the owners, then the total.
    constexpr int cards = Noticeboard::cards;
    // With eight cards, card 3 reads its title from item 4, its address from item 5 and its owner
    // from item 16 + 2 = 18.
    for (int card = 1; card <= cards; ++card) {
        m_board.importantsubject(card).setValue(page.at(2 * card - 2));
        // Replaces the whole entry, which also sets isReported back to false; the tick is hidden
        // below to match.
        m_websites.at(card - 1) = {.address = page.at(2 * card - 1),
                                   .ownerId = page.at(2 * cards + card - 1)};
        m_board.row(card).panel("targettick").hide();
    }
    // Two items and one owner for each of the eight cards fill items 0 to 23, so the total is item
    // 24.
    m_board.showPage(page.integer(3 * cards));
}

void UsefulWebsites::gotolinkbuttonpress(int card)
{
    // An address that fails the check is passed over without a message.
    if (const QUrl address(m_websites.at(card - 1).address); isWebAddress(address))
        app().device().openInBrowser(address);
}

void UsefulWebsites::reportwebsitebuttonpress(int card)
{
    Website& website = m_websites.at(card - 1);
    // Sets the mark and gives back its old value in one step: the first press gets false and goes
    // on, a second gets true and stops. The mark lasts until the next load, after which the card
    // can be reported again.
    if (std::exchange(website.isReported, true))
        return;

    m_board.row(card).panel("targettick").show();
    request("websitereport.php", subjectForm().add({{"webtitle", m_board.importantsubject(card).value()},
                                                    {"webaddress", website.address},
                                                    {"ownerid", website.ownerId}}));
}

void UsefulWebsites::websiteaddtolistbuttonpress()
{
    m_board.makeWay().then({this, &UsefulWebsites::openAddDialog});
}

void UsefulWebsites::openAddDialog()
{
    websiteview().field("websitesubject").clear();
    // Prefilled, so the address is rarely empty; only the title decides whether anything is sent.
    websiteview().field("websiteaddress").setValue("http://www.");
    websiteview().open();
}

void UsefulWebsites::websitedonebuttonpress()
{
    const QString title = websiteview().field("websitesubject").value();
    // No title means nothing to add, yet the load is needed to bring back the list.
    if (title.isEmpty()) {
        loadwebsites();
    } else {
        const Form form = subjectForm()
                              .add({{"yeargroup", state().yeargroup}, {"websitetitle", title}})
                              .add(typedIn("websiteview", {"websiteaddress"}));
        request("websitenew.php", form).onDone({this, &UsefulWebsites::loadwebsites});
        qDebug("sent website");
    }
    // Last, because a load parks the dialog.
    websiteview().close();
}

void UsefulWebsites::deletewebsitedelbuttonpress(int card)
{
    m_board.askToDelete("websitedeletemessage", card, {this, &UsefulWebsites::websiteyesbuttonpress, card});
}

void UsefulWebsites::websiteyesbuttonpress(int card)
{
    // The board restarts only once the service has answered, so that it does not fetch the page
    // ahead of the deletion.
    request("websitedelete.php", {{"subject", state().subjectfocus}, {"delnumber", m_board.itemNumber(card)}})
        .onDone({&m_board, &Noticeboard::slideOutAndRestart});
}
