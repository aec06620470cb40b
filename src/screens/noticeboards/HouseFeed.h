/*
 * One form names teacher and class for loading, adding and deleting alike, and the board held here
 * turns a card into the item number that a deletion sends.
 */
#pragma once

#include "screens/noticeboards/Noticeboard.h"

/// The notices that the teacher posts to the tutor group.
class HouseFeed : public Presenter {
public:
    explicit HouseFeed(AppController& app);

    void enterhousefeed();

private:
    void loadfeeds();
    void onLoginCompletefeed(const ListReply& page);

    void feedaddtolistbuttonpress();
    void feednobuttonpress();
    void feeddonebuttonpress();

    void feeddelbuttonpress(int card);
    void feedyesbuttonpress(int card);

    Dialog feedview() const { return dialog("feedview"); }
    Form classForm() const { return {{"userid", state().iduser}, {"classname", state().classfocus}}; }

    // Also keeps the page in view.
    Noticeboard m_board;
};
