/*
 * Runs the revision screen as a set of views, with logoutchoice naming the current one and so
 * deciding what the back button does. Entering shows the menu or, when refreshrevision is set, the
 * mind maps of classorown; the menu's mind-map buttons set both and enter the screen again. The
 * card list and the deck go back to the menu, while the viewer and the new map share one drawing
 * board and go back to the maps. Code that switches views has to keep logoutchoice in step with
 * the panels it moves.
 */
#include "screens/revision/Revision.h"

#include "app/AppController.h"
#include "drawing/Symbol11_249.h"

namespace {

struct ScopeButtons {
    Scope scope;
    const char* deck;
    const char* mindMaps;
};

// enterMenu arms both buttons of each row with the row's scope.
constexpr ScopeButtons scopeButtons[] = {{Scope::own, "myrevision", "addmindmap"},
                                         {Scope::wholeClass, "classrevision", "revisemindmap"},
                                         {Scope::global, "globalrevision", "revisemindmapglobal"}};

} // namespace

Revision::Revision(AppController& app) : Presenter(app), m_cards(app), m_deck(app), m_maps(app), m_newMap(app)
{
    // The flag outlasts a visit, so it is cleared at sign-in; otherwise the next teacher could
    // land in the mind maps instead of the menu.
    app.onSignInScreen([this] { refreshrevision = false; });
}

void Revision::enterrevisionhome()
{
    // The last visit's board went with its layout, so the pointer is dropped and not deleted.
    img_mc = nullptr;
    panel("revisionmenu").text("revisionsubject").setValue(state().subjectfocus);
    button("revisionback").arm({this, &Revision::revisionbackbuttonpress});
    // The menu is wired even when the mind maps open first, because returnToMenu merely slides it
    // in.
    enterMenu();

    if (refreshrevision) {
        logoutchoice = View::mindMapList;
        m_maps.open(classorown, {.leave = {this, &Revision::returnToMenu},
                                 .add = {this, &Revision::addmindmappress},
                                 .view = {this, &Revision::viewMap}});
    } else {
        logoutchoice = View::menu;
        hidebusyoverlay();
        panel("revisionmenu").slideIn(Side::right);
    }
}

void Revision::enterMenu()
{
    const Panel revisionmenu = panel("revisionmenu");
    const bool isTutor = isTutorGroup(state().subjectfocus);
    revisionmenu.text("recordfocusname").setValue(isTutor ? "" : state().classfocus);
    revisionmenu.text("globalorclass")
        .setValue(isTutor ? "Revise from all tutor cards" : "Revise from your class's cards");

    revisionmenu.button("addrevision").arm({this, &Revision::addrevisionbuttonpress});
    for (const auto& [scope, deck, mindMaps] : scopeButtons) {
        revisionmenu.button(deck).arm({this, &Revision::deckbuttonpress, scope});
        revisionmenu.button(mindMaps).arm({this, &Revision::mindmapbuttonpress, scope});
    }
}

void Revision::addrevisionbuttonpress()
{
    logoutchoice = View::cardList;
    // Built before the menu moves, so that no frame of its slide waits for it.
    m_cards.build();
    panel("revisionmenu").slideOut(Side::left);
    showbusyoverlay().then([this] { m_cards.open({this, &Revision::returnToMenu}); });
}

void Revision::deckbuttonpress(Scope choice)
{
    logoutchoice = View::deck;
    // The view is set before the count is known. Without cards the menu never leaves, so this step
    // sets the view back.
    m_deck.start(choice, [this] { logoutchoice = View::menu; });
}

void Revision::mindmapbuttonpress(Scope scope)
{
    logoutchoice = View::mindMapList;
    // The maps open by way of a new entry to the screen, where enterrevisionhome reads this flag
    // and the scope.
    refreshrevision = true;
    classorown = scope;
    panel("revisionmenu").slideOut(Side::left);
    showbusyoverlay().then(movingTo(ScreenId::revisionhomereentry));
}

void Revision::revisionbackbuttonpress()
{
    switch (logoutchoice) {
    case View::menu:
        state().teacherbackvalue.set();
        showbusyoverlay();
        panel("revisionmenu").slideOut(Side::right).then(movingTo(ScreenId::subjecthome2));
        return;
    case View::cardList:
        return m_cards.backbuttonpress();
    case View::deck:
        showbusyoverlay();
        panel("revisioncard").slideOut(Side::right).then({this, &Revision::returnToMenu});
        return;
    case View::mindMapList:
        // Read before the list handles the press, which may change the page. Back on the first
        // page leads to the menu, so the next entry shows the menu; on a later page the maps stay
        // open and the flag stays set.
        refreshrevision = !m_maps.isOnFirstPage();
        return m_maps.backbuttonpress();
    case View::viewer:
        return fadeBoardOut({this, &Revision::returnFromViewer});
    case View::newMap:
        panel("savepicture").fadeOut();
        return fadeBoardOut({this, &Revision::returnFromNewMap});
    }
}

void Revision::returnToMenu()
{
    // The view left waits on the right for the next time.
    if (logoutchoice == View::cardList)
        panel("revisioncardedit").setX(displaySize);
    if (logoutchoice == View::deck)
        panel("revisioncard").setX(displaySize);
    // Changed after the two checks above, which still need the view being left.
    logoutchoice = View::menu;
    hidebusyoverlay();
    // Undoes the lock that Deck puts on the menu when its first card is on the way.
    panel("revisionmenu").unlock();
    panel("revisionmenu").slideIn(Side::left);
}

void Revision::viewMap(const MindMapList::Map& map)
{
    logoutchoice = View::viewer;
    board().view(map.picture);
    board().hideTools();
    board().setLooseControlsVisible(false);
    slideBoardIn(100);

    const Panel reportmindmap = panel("reportmindmap");
    // An earlier report may have locked this panel and sent it sliding away, so its movement,
    // position and lock are all reset.
    reportmindmap.stopTransition();
    reportmindmap.setPosition({420, 570});
    reportmindmap.show();
    reportmindmap.unlock();
    reportmindmap.button("reportmap").arm({this, &Revision::reportmappress, map.fileName});
}

void Revision::reportmappress(const QString& mindmapviewing)
{
    panel("reportmindmap").lock();
    panel("reportmindmap").slide(424, 1220);
    // The map's file name travels in revisionqu, the field that holds the question when a card is
    // reported.
    request("mindmapreport.php",
            {{"userid", state().iduser}, {"subject", state().subjectfocus}, {"revisionqu", mindmapviewing}});
}

void Revision::returnFromViewer()
{
    parkBoard();
    panel("reportmindmap").hide();
    board().view({});
    // The opened tile gave up its picture on the way to the viewer, so the same page is loaded
    // again.
    m_maps.reloadmindmaps();
}

void Revision::addmindmappress()
{
    m_newMap.begin(board());
    m_maps.makeWayForBoard({this, &Revision::onFinishmyTweenmindmapadd1});
}

void Revision::onFinishmyTweenmindmapadd1()
{
    logoutchoice = View::newMap;
    board().setLooseControlsVisible(true);
    slideBoardIn(120.05);
    panel("savepicture").slide(830, 30);
}

void Revision::returnFromNewMap()
{
    parkBoard();
    // refreshrevision is still set from opening the maps, so this entry leads back to their first
    // page with a fresh total.
    moveTo(ScreenId::revisionhomereentry);
}

Symbol11_249& Revision::board()
{
    // The guard and the pointer must go together: enterrevisionhome clears the pointer, so a new
    // visit has to build a board before the dereference below.
    if (buildOnce("hasBoard"))
        img_mc = new Symbol11_249(panel("img_mc"), app().display().stage(), pointer(), app().device());
    return *img_mc;
}

void Revision::slideBoardIn(double y) const
{
    panel("img_mc").setY(y);
    panel("img_mc").slideIn(Side::right);
    hidebusyoverlay();
}

void Revision::fadeBoardOut(Step next) const
{
    panel("img_mc").fadeOut();
    showbusyoverlay();
    // Undoes the fade from makeWayForBoard; the next step starts when the world is back.
    panel("world").fadeIn().then(std::move(next));
}

void Revision::parkBoard()
{
    logoutchoice = View::mindMapList;
    for (const char* name : {"img_mc", "savepicture"}) {
        panel(name).park();
        // Fading out leaves a panel transparent, so without this it would slide in unseen the next
        // time.
        panel(name).setAlpha(1);
    }
}
