#pragma once

#include "screens/noticeboards/Noticeboard.h"

#include <array>

/// The websites that teachers share for the subject in focus: opening, reporting, adding and deleting them.
class UsefulWebsites : public Presenter {
public:
    explicit UsefulWebsites(AppController& app);

    void enterusefulwebsites();

private:
    /// What a card holds beside its title.
    struct Website {
        QString address;
        QString ownerId;
        bool isReported = false;
    };

    void loadwebsites();
    void onLoginCompletewebsite(const ListReply& page);
    void gotolinkbuttonpress(int card);
    void reportwebsitebuttonpress(int card);

    void websiteaddtolistbuttonpress();
    void openAddDialog();
    void websitedonebuttonpress();

    void deletewebsitedelbuttonpress(int card);
    void websiteyesbuttonpress(int card);

    Dialog websiteview() const { return dialog("websiteview"); }
    Form subjectForm() const { return {{"userid", state().iduser}, {"subject", state().subjectfocus}}; }

    /// Unlike the other boards' flags, this one outlasts a new entry.
    BackFlag usefulwebsitesback;
    Noticeboard m_board;
    std::array<Website, Noticeboard::cards> m_websites;
};
