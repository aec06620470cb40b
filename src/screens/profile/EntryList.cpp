/*
 * Runs a paged list of dated texts whose panels, dialogs and scripts all come from a Kind, so that
 * a derived class chooses them without repeating the flow. listloadall() blanks the cards and
 * requests a page; the reply goes through fillCard() to the cards and then to the paging. Viewing
 * and deleting read their texts back from the cards, not from a stored copy. Adding and deleting
 * both end in a reload, and every request starts with the owner form that enter() stores.
 */
#include "screens/profile/EntryList.h"

#include "service/Escaping.h"

// m_kind is declared before m_list and so is ready when the list is built from it; `kind` has been
// moved from by then.
EntryList::EntryList(AppController& app, Kind kind)
    : Presenter(app), m_kind(std::move(kind)), m_list(app, cards,
                                                      {.panel = m_kind.panel,
                                                       .rows = m_kind.card,
                                                       .back = m_kind.back,
                                                       .arrow = "forward2",
                                                       .arrowButton = "forwardbutton2",
                                                       .label = m_kind.panel + ".targetpage"})
{
}

void EntryList::enter(Form owner, ScreenId home)
{
    m_owner = std::move(owner);
    m_list.listPanel().text("recordfocusname").setValue(state().studenthighlightedb);
    m_list.listPanel().button("addtolist.addsubject").arm({this, &EntryList::targetaddbuttonpress});
    for (int card = 1; card <= cards; ++card) {
        m_list.row(card).button("targetenlarge").arm({this, &EntryList::targetenlargebuttonpress, card});
        m_list.row(card).button("deletesubject").arm({this, &EntryList::deletebuttonpress, card});
    }
    // The two dialogs share a button name but not its effect: here it saves, and in the viewer it
    // just takes the dimmer away.
    dialog(m_kind.adder).closeOn("savesubject", {this, &EntryList::targetsavebuttonpress});
    dialog(m_kind.viewer).closeOn("savesubject", {&overlay(), &BusyOverlay::hideDimmer});

    m_list.enter({.load = {this, &EntryList::listloadall}, .leave = {this, &EntryList::leaveFor, home}});
}

Request EntryList::requestForOwner(const QString& script, const Form& details) const
{
    // add() changes the form it is called on, so a copy is extended and m_owner stays as it was
    // for the next request.
    return request(script, Form(m_owner).add(details));
}

void EntryList::listloadall()
{
    // Blanked before the request, so that no card keeps a text from the page before.
    for (int card = 1; card <= cards; ++card) {
        m_list.row(card).hide();
        m_list.row(card).panel("targetbackground").setPicture(1);
        created(card).clear();
        comment(card).clear();
    }
    requestForOwner(m_kind.listScript, m_list.itemNumbers("targetnumber"))
        .onList({this, &EntryList::onLoginCompletename1});
}

void EntryList::onLoginCompletename1(const ListReply& page)
{
    for (int card = 1; card <= cards; ++card)
        fillCard(card, page);
    // Comes after the cards are filled, so that the page is shown with its new texts.
    m_list.showPage(page.integer(m_kind.totalItem));
}

// Each card takes two items, date first: card 3 reads items 4 and 5. The text was escaped when it
// was sent, so it is unescaped here.
void EntryList::fillCard(int card, const ListReply& page)
{
    created(card).setValue(page.at(2 * card - 2));
    comment(card).setValue(page.unescaped(2 * card - 1));
}

void EntryList::leaveFor(ScreenId home)
{
    state().teacherbackvalue.set();
    moveTo(home);
}

void EntryList::targetenlargebuttonpress(int card)
{
    const Dialog viewer = dialog(m_kind.viewer);
    viewer.text("targetdate").setValue(created(card).value());
    viewer.text("targetcomment").setValue(comment(card).value());
    overlay().showDimmer();
    viewer.open();
}

void EntryList::targetaddbuttonpress()
{
    // Clearing happens here and not in returnToAdder(), so a text whose save failed is still there
    // for another try.
    newText().clear();
    overlay().showDimmer();
    dialog(m_kind.adder).open();
}

void EntryList::targetsavebuttonpress()
{
    const QString typed = newText().value();
    overlay().showSpinner();
    // The arrow stays only when the save is empty and the Kind asks for that.
    if (!typed.isEmpty() || !m_kind.keepsArrowOnEmptySave)
        fadeArrow();
    // Nothing is sent for an empty text; the list slides out and reloads as it would after a save.
    if (typed.isEmpty())
        return m_list.slideOutAndReload();

    requestForOwner(m_kind.addScript, {{"targetnumber", escapetext(typed)}})
        .onDone({&m_list, &PagedList::slideOutAndReload})
        .onFailure([this] {
            showNetworkError({this, &EntryList::returnToAdder});
        });
}

void EntryList::returnToAdder()
{
    // The spinner goes but the dimmer is not touched, since the dialog opens again.
    overlay().hideSpinnerAtOnce();
    dialog(m_kind.adder).open();
}

void EntryList::deletebuttonpress(int card)
{
    // A card without a text has nothing to delete.
    if (comment(card).isEmpty())
        return;

    // Taken now and bound into the answer's callback, because deleteyesbuttonpress() goes back to
    // the first page before it sends the request.
    const int targetdelete = m_list.itemNumber(card);
    const Dialog message = dialog(m_kind.deleteMessage);
    message.text("targetnumber").setValue(QString::number(targetdelete));
    message.text("targetdate").setValue(created(card).value());
    overlay().showDimmer();
    message.ask({this, &EntryList::deleteyesbuttonpress, targetdelete},
                {&overlay(), &BusyOverlay::hideDimmer});
}

void EntryList::deleteyesbuttonpress(int targetdelete)
{
    overlay().showSpinner();
    fadeArrow();
    // The list leaves and returns to its first page before the request is sent; listloadall() then
    // runs once the deletion is done.
    m_list.listPanel().slideOut(Side::left);
    m_list.toFirstPage();
    m_list.listPanel().text("targetpage").setValue(m_list.label());
    requestForOwner(m_kind.deleteScript, {{"delnumber", targetdelete}})
        .onDone({this, &EntryList::listloadall});
}

void EntryList::fadeArrow() const
{
    // From where it stands, so that a second try at a save does not flash it up again.
    const Panel forward2 = panel("forward2");
    forward2.animate({{"opacity", forward2.alpha(), 0}});
}
