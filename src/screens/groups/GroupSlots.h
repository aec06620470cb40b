#pragma once

#include "app/Pager.h"
#include "app/Presenter.h"

#include <array>

/// A teaching group as the list knows it.
struct Group {
    QString subject;
    QString className;
    QString year;
};

/// The group list's five slots with the bars around them: loading, paging, and moving in and out of view.
/// Item 0 is the tutor group, which on the first page has a slot of its own in place of the first.
class GroupSlots : public Presenter {
public:
    static constexpr int count = 5;

    using Presenter::Presenter;

    void enter();

    /// The group in a slot, from 1, of the page in view.
    const Group& group(int slot) const { return m_groups.at(slot - 1); }
    bool isOnFirstPage() const { return m_pager.isOnFirstPage(); }

    /// Loads the page in view and brings back the header.
    void subjectlistload();
    void pageBack();
    /// Slides the slots away and loads them afresh: the page in view, or the first.
    void reload();
    void reloadFirstPage();

    /// Moves header and slots away and then goes to another screen.
    void leaveFor(ScreenId screen);
    /// Moves everything away for a dialog that takes the whole screen, and keeps it still until the next
    /// load.
    Transition& makeWay();

private:
    void subjectlistloadall();
    void onLoginCompletesubtotal(const QString& subjecttotal);
    void onLoginCompletesubname(const ListReply& names);
    void forwardbuttonpress();

    void showGroups() const;
    void buttonremoval() const;
    void slideIn();
    Transition& slideOut(Side to) const;
    void slideHeaderOut() const;
    void turnPage(Side to);
    Panel slotPanel(int slot) const;

    Pager m_pager{count, 0};
    BackFlag teacherbacknumber;
    std::array<Group, count> m_groups;
};
