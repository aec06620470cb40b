#pragma once

#include "app/PagedList.h"

/// Dated texts about the student in focus, five to a page, to read, add and delete: targets or triumphs.
class EntryList : public Presenter {
protected:
    static constexpr int cards = 5;

    /// What tells one list from the other.
    struct Kind {
        QString panel;
        QString card;
        QString back;
        /// A card's two texts. The add dialog's field is named like the second.
        QString created;
        QString comment;

        QString adder;
        QString viewer;
        QString deleteMessage;

        QString listScript;
        QString addScript;
        QString deleteScript;
        /// The position of the total in a page's reply.
        int totalItem;
        bool keepsArrowOnEmptySave;
    };

    EntryList(AppController& app, Kind kind);

    /// `owner` begins every request, and back on the first page leads to `home`.
    void enter(Form owner, ScreenId home);
    virtual void fillCard(int card, const ListReply& page);

    Request requestForOwner(const QString& script, const Form& details) const;
    const PagedList& list() const { return m_list; }

private:
    void listloadall();
    void onLoginCompletename1(const ListReply& page);
    void leaveFor(ScreenId home);
    void targetenlargebuttonpress(int card);

    void targetaddbuttonpress();
    void targetsavebuttonpress();
    void returnToAdder();

    void deletebuttonpress(int card);
    void deleteyesbuttonpress(int targetdelete);

    void fadeArrow() const;
    Text created(int card) const { return m_list.row(card).text(m_kind.created); }
    Text comment(int card) const { return m_list.row(card).text(m_kind.comment); }
    Field newText() const { return dialog(m_kind.adder).field(m_kind.comment); }

    Kind m_kind;
    PagedList m_list;
    Form m_owner;
};
