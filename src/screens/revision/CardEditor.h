#pragma once

#include "app/PagedList.h"

/// The teacher's own revision cards for the group, five to a page, with add, edit and delete.
class CardEditor : public Presenter {
public:
    explicit CardEditor(AppController& app);

    /// Builds the list and its dialogs, once in a visit.
    void build();
    /// Loads the first page. `leave` runs when the list has slid away after back on that page.
    void open(Step leave);
    void backbuttonpress() { m_list.backbuttonpress(); }

private:
    void revisionlistloadall();
    void onLoginCompleterevisionname1(const ListReply& page);

    void revisionaddbuttonpress();
    void editrevisionbuttonpress(int row);
    void openCard(const Dialog& card, const QString& question, const QString& answer) const;
    void revisionsavebuttonpress();
    void editrevisionsavebuttonpress();
    void save(const Dialog& card, const QString& script, Form form);

    void deleterevisionbuttonpress(int row);
    void revisiondeleteyesbuttonpress(int revisiondelete);
    void showFirstPageLabel();

    Text question(int row) const { return m_list.row(row).text("revisioncardquestion"); }
    Text answer(int row) const { return m_list.row(row).text("revisioncardanswer"); }

    PagedList m_list;
    int revisionedit = 0;
};
