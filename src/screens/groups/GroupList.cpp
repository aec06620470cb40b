/*
 * Wires up the home screen and opens groups from it. A subject group's year is already in the
 * list, while the tutor group's is asked from the server first; either way a year of 0 leads to
 * the edit form instead of the group. Otherwise the group is written to the shared state and the
 * list slides out to the next screen. The remaining buttons leave for other screens, show a fact,
 * search for a student or log out.
 */
#include "screens/groups/GroupList.h"

#include "service/Numbers.h"

namespace {

/// A group without a year group cannot be opened until the teacher has set one.
bool isYearUnset(const QString& year)
{
    // The result is an optional, and an empty one does not equal 0, so only a number that was read
    // as 0 counts as unset.
    return leadingInteger(year) == 0;
}

} // namespace

GroupList::GroupList(AppController& app)
    : Presenter(app), m_list(app), m_editing(app, m_list), m_profile(app, m_list),
      m_passwordFinder(app, "findprofile", "passwordfinder4.php")
{
}

void GroupList::entersubjectlist()
{
    m_list.enter();
    m_editing.enter();
    m_profile.enter();
    m_passwordFinder.enter();

    button("tutor1.tutor").arm({this, &GroupList::tutor1focusbuttonpress});
    for (int slot = 1; slot <= GroupSlots::count; ++slot)
        panel(numbered("subject", slot))
            .button("subject")
            .arm({this, &GroupList::subjectfocusbuttonpress, slot});

    const Panel extras = panel("editprofileextras");
    extras.button("timetable").arm({this, &GroupList::leaveFor, ScreenId::timetable});
    extras.button("importantdates").arm({this, &GroupList::leaveFor, ScreenId::importantdates});
    extras.button("interestingfacts").arm({this, &GroupList::interestingfactsbuttonpress});
    extras.button("passwordfinder").arm({&m_passwordFinder, &StudentSearch::open});
    button("logout.logoutbutton").arm({this, &GroupList::logoutbuttonpress});
}

void GroupList::tutor1focusbuttonpress()
{
    overlay().showDimmer();
    request("checktutorhasbeenset2.php", {{"userid", state().iduser}})
        .onStatus({this, &GroupList::onLoginCompleteedittutorz});
}

void GroupList::onLoginCompleteedittutorz(const QString& year)
{
    // The editing path puts up its own busy overlay, so the spinner is added only when the group
    // really opens.
    if (isYearUnset(year)) {
        m_editing.tutor1editbuttonpress();
        return;
    }

    overlay().showSpinner();
    // The tutor button is visible on the first page only, so slot 1 is read from that page here.
    focusingsubject({.subject = text("tutor1.subjectname").value(),
                     .className = m_list.group(1).className,
                     .year = year});
}

void GroupList::subjectfocusbuttonpress(int slot)
{
    const Group& group = m_list.group(slot);
    if (isYearUnset(group.year)) {
        m_editing.editingsubject(group);
        return;
    }

    showbusyoverlay();
    focusingsubject(group);
}

void GroupList::focusingsubject(const Group& group)
{
    // GroupMenu reads the subject and class on entry, so the state is filled before the list
    // starts to leave.
    state().subjectfocus = group.subject;
    state().classfocus = group.className;
    state().selectedyeargroup = group.year;
    m_list.leaveFor(ScreenId::subjecthome2);
}

void GroupList::leaveFor(ScreenId screen)
{
    showbusyoverlay();
    m_list.leaveFor(screen);
}

void GroupList::interestingfactsbuttonpress()
{
    showbusyoverlay();
    request("interestingfact.php", {{"userid", state().iduser}})
        .onStatus({this, &GroupList::onLoginCompleteinterestingfact});
}

void GroupList::onLoginCompleteinterestingfact(const QString& fact)
{
    // The close button is armed once, and it lifts the overlay that was shown when the fact was
    // requested.
    if (buildOnce("hasFact"))
        dialog("factviewer").closeOn("factdone", [this] { hidebusyoverlay(); });
    text("factviewer.factcomment").setValue(fact);
    dialog("factviewer").open();
}

void GroupList::logoutbuttonpress()
{
    // The button doubles as a way back: from page 3 the first two presses turn back to page 1, and
    // the third asks about logging out.
    if (!m_list.isOnFirstPage()) {
        m_list.pageBack();
        return;
    }

    overlay().showDimmer();
    dialog("logoutmessage").ask(movingTo(ScreenId::loginhome), {&overlay(), &BusyOverlay::hideDimmer});
}
