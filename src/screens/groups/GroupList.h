/*
 * Joins the group list, its editing dialogs, the profile editor and the student search into one
 * home screen, and decides what pressing a group does.
 */
#pragma once

#include "app/StudentSearch.h"
#include "screens/groups/GroupEditing.h"
#include "screens/groups/GroupSlots.h"
#include "screens/groups/ProfileEditor.h"

/// The teacher's home screen: the groups, and the ways from there to everything else.
class GroupList : public Presenter {
public:
    explicit GroupList(AppController& app);

    void entersubjectlist();

private:
    void tutor1focusbuttonpress();
    void onLoginCompleteedittutorz(const QString& year);
    void subjectfocusbuttonpress(int slot);
    void focusingsubject(const Group& group);

    void leaveFor(ScreenId screen);
    void interestingfactsbuttonpress();
    void onLoginCompleteinterestingfact(const QString& fact);
    void logoutbuttonpress();

    // Must stay ahead of m_editing and m_profile: members are constructed in order of declaration,
    // and both are handed this list.
    GroupSlots m_list;
    GroupEditing m_editing;
    ProfileEditor m_profile;
    StudentSearch m_passwordFinder;
};
