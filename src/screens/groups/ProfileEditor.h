#pragma once

#include "screens/groups/GroupSlots.h"

/// The dialog over the group list in which teachers change their own account.
class ProfileEditor : public Presenter {
public:
    ProfileEditor(AppController& app, GroupSlots& list) : Presenter(app), m_list(list) {}

    void enter();

private:
    void edityourprofilebuttonpress();
    void loadProfile();
    void onLoginCompleteprofile1(const ListReply& profile);
    void saveprofilebuttonpress();

    Dialog editprofile() const { return dialog("editprofile"); }

    GroupSlots& m_list;
};
