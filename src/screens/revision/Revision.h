#pragma once

#include "screens/revision/CardEditor.h"
#include "screens/revision/Deck.h"
#include "screens/revision/MindMapList.h"
#include "screens/revision/NewMindMap.h"

/// The revision screen: its menu, the way to and from each of its panels, and the mind-map viewer.
class Revision : public Presenter {
public:
    explicit Revision(AppController& app);

    void enterrevisionhome();

private:
    /// What the teacher sees, and so what the back button does.
    enum class View { menu, cardList, deck, mindMapList, viewer, newMap };

    void enterMenu();
    void addrevisionbuttonpress();
    void deckbuttonpress(Scope choice);
    void mindmapbuttonpress(Scope scope);
    void revisionbackbuttonpress();
    void returnToMenu();

    void viewMap(const MindMapList::Map& map);
    void reportmappress(const QString& mindmapviewing);
    void returnFromViewer();

    void addmindmappress();
    void onFinishmyTweenmindmapadd1();
    void returnFromNewMap();

    /// The drawing board, which the layout builds on first use.
    Symbol11_249& board();
    void slideBoardIn(double y) const;
    void fadeBoardOut(Step next) const;
    void parkBoard();

    CardEditor m_cards;
    Deck m_deck;
    MindMapList m_maps;
    NewMindMap m_newMap;
    /// Belongs to the visit's layout, once it has a board.
    Symbol11_249* img_mc = nullptr;

    View logoutchoice = View::menu;
    /// Whether entering the screen opens the mind maps of `classorown` in place of the menu.
    bool refreshrevision = false;
    Scope classorown = Scope::own;
};
