/*
 * Lists the gap analyses eight to a page and leads from a row to the class grid, the editor or a
 * delete. Each load sends the page's item numbers, and its reply fills both the cards and the
 * gapanalysis array, from which the row buttons later take their ids. The picked id and title go
 * into m_choice, which the editor and the grid share, so choose runs before either is opened.
 */
#include "screens/gapanalysis/GapList.h"

#include <QDebug>

GapList::GapList(AppController& app)
    : Presenter(app), m_list(app, rows, {.panel = "gapanalysis", .rows = "importantdate", .back = "dateback"},
                             &m_choice.gaptransvalue),
      m_editor(app, m_choice)
{
}

void GapList::entergapanalysislist()
{
    m_list.listPanel().button("addtolist").arm({this, &GapList::gapanalysisaddtolistbuttonpress});
    m_list.armRows("deletedate", {this, &GapList::gapanalysisdelbuttonpress});
    m_list.armRows("editsubject", {this, &GapList::opengapanalysisbuttonpress});
    m_list.armRows("openforum", {this, &GapList::gapanalysisanalysebuttonpress});

    m_editor.enter({.opened = [this] { m_list.listPanel().slideOut(Side::left); },
                    .finished = {this, &GapList::returnFromEditor}});
    m_list.enter({.load = {this, &GapList::loadgapanalysis}, .leave = returningToHub()});
}

void GapList::loadgapanalysis()
{
    m_list.listPanel().park();
    const Form form = gapScope(state()).add("userid", state().iduser).add(m_list.itemNumbers("datenumber"));
    request("gapget3.php", form).onList({this, &GapList::onLoginCompletegap});
}

void GapList::onLoginCompletegap(const ListReply& page)
{
    // Title and creator in pairs, the total, the ids, the owners' ids.
    constexpr int total = 2 * rows;
    // With eight rows the total is at 16, the ids at 17 to 24 and the owners' ids at 25 to 32. Row
    // 3 reads its title at 4, its creator at 5, its id at 19 and its owner at 27.
    for (int row = 1; row <= rows; ++row) {
        const Panel card = m_list.row(row);
        importantsubject(row).setValue(page.at(2 * row - 2));
        card.text("importantcreator").setValue("Created by: " + page.at(2 * row - 1));
        gapanalysis.at(row - 1) = page.at(total + row);
        for (const char* ownersOnly : {"deletedate", "editsubject"})
            card.button(ownersOnly).setVisible(state().owns(page.at(total + rows + row)));
    }
    qDebug() << gapanalysis.front();
    m_list.showPage(page.integer(total));
}

void GapList::choose(int row)
{
    m_choice.gapanalysisnumber = gapanalysis.at(row - 1);
    m_choice.title = importantsubject(row).value();
}

void GapList::gapanalysisanalysebuttonpress(int row)
{
    choose(row);
    showbusyoverlay();
    panel("forward").fadeOut();
    m_list.listPanel().slideOut(Side::left).then(movingTo(ScreenId::gapanalysisoverview));
}

void GapList::opengapanalysisbuttonpress(int row)
{
    choose(row);
    m_editor.gotogapanalysis();
}

void GapList::gapanalysisaddtolistbuttonpress()
{
    // A new analysis has no row to take an id from, so the editor gets "0".
    m_choice.gapanalysisnumber = "0";
    m_editor.gotogapanalysis();
}

void GapList::returnFromEditor()
{
    // m_list was built with the address of this flag, so it is set before the restart.
    m_choice.gaptransvalue.set();
    m_list.restart();
}

void GapList::gapanalysisdelbuttonpress(int row)
{
    // Only the row is bound here; its id is looked up once the answer is yes.
    m_list.askToDelete("gapanalysisdeletemessage", row, {this, &GapList::gapanalysisyesbuttonpress, row});
}

void GapList::gapanalysisyesbuttonpress(int row)
{
    const Form form =
        gapScope(state()).add({{"userid", state().iduser}, {"datenumber", gapanalysis.at(row - 1)}});
    m_list.sendDelete("gapanalysisdelete.php", form);
}
