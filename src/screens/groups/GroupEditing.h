#pragma once

#include "screens/groups/GroupSlots.h"

/// The dialogs over the group list that add, edit and delete a group.
class GroupEditing : public Presenter {
public:
    GroupEditing(AppController& app, GroupSlots& list) : Presenter(app), m_list(list) {}

    void enter();

    void tutor1editbuttonpress();
    void editingsubject(const Group& group);

private:
    /// Builds the three group forms and the question before a delete, once in a visit.
    void buildDialogs();
    void addsubjectbuttonpress();
    void subjectsubmitbuttonpress();
    void closeAddDialog();

    void subjecteditbuttonpress(int slot);
    void onLoginCompleteedit(const ListReply& tutorGroup);
    void saveSubjectGroup();
    void saveTutorGroup();
    void savesubjectbuttonpress(const Dialog& editor, const QString& script, const Form& details);

    void subjectdeletebuttonpress(int slot);
    void yesdeletebuttonpress(const Group& group);

    GroupSlots& m_list;
};
