/*
 * Shows revision cards a page at a time and lets the teacher add, change and delete them. Opening
 * wires the buttons and gives the paging list its load step, which asks the server for the cards
 * from the page's first number on; the reply fills the rows and tells the list the total. Adding
 * and editing share one routine that opens a dialog and one that saves it, and both changes and
 * deletions end in a fresh load. The number of the card being edited is held from the press on its
 * row until the save.
 */
#include "screens/revision/CardEditor.h"

#include "screens/revision/SubjectLine.h"
#include "service/Escaping.h"

namespace {

constexpr int rows = 5;
// The list is given this text as its label, and showFirstPageLabel writes to it directly.
constexpr char pageLabel[] = "revisioncardedit.revisionpage";

} // namespace

CardEditor::CardEditor(AppController& app)
    : Presenter(app), m_list(app, rows,
                             {.panel = "revisioncardedit",
                              .rows = "revisioncard",
                              .back = "revisionback",
                              .screenKeepsBack = true,
                              .arrow = "revisionforward",
                              .arrowButton = "forwardbutton3",
                              .label = pageLabel})
{
}

void CardEditor::build()
{
    if (!buildOnce("hasCardList"))
        return;
    showGroup(m_list.listPanel(), state());
    showFirstPageLabel();
    m_list.listPanel().button("addtolist.addsubject").arm({this, &CardEditor::revisionaddbuttonpress});
    button("addrevision.savesubject").arm({this, &CardEditor::revisionsavebuttonpress});
    button("editrevision.saverevision").arm({this, &CardEditor::editrevisionsavebuttonpress});
    for (int row = 1; row <= rows; ++row) {
        // The row is bound here and becomes a card number on the press, because a row holds a
        // different card after paging.
        m_list.row(row).button("editrevisioncard").arm({this, &CardEditor::editrevisionbuttonpress, row});
        m_list.row(row).button("deleterevisioncard").arm({this, &CardEditor::deleterevisionbuttonpress, row});
    }
}

void CardEditor::open(Step leave)
{
    build();
    m_list.enter({.load = {this, &CardEditor::revisionlistloadall}, .leave = std::move(leave)});
}

void CardEditor::revisionlistloadall()
{
    // The old texts go before the request, so they do not stand in the rows while the new page is
    // awaited.
    for (int row = 1; row <= rows; ++row) {
        question(row).clear();
        answer(row).clear();
    }
    request("revisionquestion2d.php", {{"userid", state().iduser},
                                       {"subject", state().subjectfocus},
                                       {"classfocus", state().classfocus},
                                       {"revisionnumber", m_list.itemNumber(1)}})
        .onList({this, &CardEditor::onLoginCompleterevisionname1});
}

void CardEditor::onLoginCompleterevisionname1(const ListReply& page)
{
    // A question and an answer for each row, then the total.
    for (int row = 1; row <= rows; ++row) {
        // Rows count from 1 and fields from 0: row 1 reads fields 0 and 1, row 5 reads 8 and 9,
        // which leaves field 10 for the total.
        question(row).setValue(page.unescaped(2 * row - 2));
        answer(row).setValue(page.unescaped(2 * row - 1));
    }
    m_list.showPage(page.integer(2 * rows));
    // Comes after showPage to have the last word: past the first page, row 1 shows and the notice
    // stays hidden.
    if (!m_list.isOnFirstPage()) {
        m_list.row(1).show();
        m_list.listPanel().panel("emptynotice").hide();
    }

    for (const char* name : {"addrevision", "editrevision", "revisiondeletemessage"})
        dialog(name).park();
}

void CardEditor::revisionaddbuttonpress()
{
    // The empty texts clear whatever an earlier card left in the fields.
    openCard(dialog("addrevision"), {}, {});
}

void CardEditor::editrevisionbuttonpress(int row)
{
    if (!m_list.hasRow(row))
        return;
    // The save button carries no row, so the number waits here for editrevisionsavebuttonpress.
    revisionedit = m_list.itemNumber(row);
    openCard(dialog("editrevision"), question(row).value(), answer(row).value());
}

// Works for both dialogs because their two fields have the same names; save relies on that too.
void CardEditor::openCard(const Dialog& card, const QString& question, const QString& answer) const
{
    card.field("revisionqu").setValue(question);
    card.field("revisionans").setValue(answer);
    overlay().showDimmer();
    card.open();
}

void CardEditor::revisionsavebuttonpress()
{
    save(dialog("addrevision"), "revisionadd3.php",
         state().groupForm().add("yeargroup", state().selectedyeargroup));
}

void CardEditor::editrevisionsavebuttonpress()
{
    save(dialog("editrevision"), "revisionedit2.php", state().groupForm().add("revisionedit", revisionedit));
}

void CardEditor::save(const Dialog& card, const QString& script, Form form)
{
    card.lock();
    for (const char* name : {"revisionqu", "revisionans"})
        form.add(name, escapetext(card.field(name).value()));

    // The dialog is captured by value, since the caller's temporary may be gone when the reply
    // arrives.
    request(script, form).onDone([this, card] {
        card.close();
        overlay().showSpinner();
        m_list.slideOutAndReload();
    });
}

void CardEditor::deleterevisionbuttonpress(int row)
{
    if (!m_list.hasRow(row))
        return;

    const Dialog confirmation = dialog("revisiondeletemessage");
    confirmation.text("targetnumber").setValue(QString::number(m_list.itemNumber(row)));
    // The text named targetdate shows the card's question.
    confirmation.text("targetdate").setValue(question(row).value());
    overlay().showDimmer();
    confirmation.ask({this, &CardEditor::revisiondeleteyesbuttonpress, m_list.itemNumber(row)},
                     [this] { overlay().hideDimmer(); });
}

void CardEditor::revisiondeleteyesbuttonpress(int revisiondelete)
{
    overlay().showSpinner();
    m_list.listPanel().slideOut(Side::left);
    // Moves to the first page before the request goes out, because the load that follows the reply
    // asks for the page the list then stands on.
    showFirstPageLabel();
    request("revisiondelete3.php", state().groupForm().add("delnumber", revisiondelete))
        .onDone({this, &CardEditor::revisionlistloadall});
}

// Moves the list as well as writing the label; the move comes first because the label is read from
// the list.
void CardEditor::showFirstPageLabel()
{
    m_list.toFirstPage();
    text(pageLabel).setValue(m_list.label());
}
