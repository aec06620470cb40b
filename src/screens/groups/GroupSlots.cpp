/*
 * Loads and shows one page of groups and slides it in and out. A load takes two requests: the
 * total sets the pager, which then supplies the item numbers for the names. The slots slide in
 * blank after the first reply and are filled by the second, which also hides the busy overlay.
 * Turning a page slides the old one out before the chain starts again, while the profile header
 * stays put unless the screen is left or a form needs the room.
 */
#include "screens/groups/GroupSlots.h"

#include "service/Numbers.h"

namespace {

/// The places of a panel that slides with the list.
struct Places {
    double home;
    double offLeft;
    double offRight;

    // The two sides mirror each other: a slot starts at 7.15 + displaySize from the right and at
    // -7.15 - displaySize from the left.
    double start(Side from) const { return from == Side::right ? home + displaySize : -home - displaySize; }
    double end(Side to) const { return to == Side::right ? offRight : offLeft; }
};

constexpr Places slotPlaces{.home = 7.15, .offLeft = -792.85, .offRight = 792.85};
constexpr Places addBarPlaces{.home = 8, .offLeft = -792, .offRight = 792};
// offRight is left out here and in extrasPlaces and is therefore 0, so these two may only leave to
// the left, as slideHeaderOut does.
constexpr Places profilePlaces{.home = -1, .offLeft = -792};
constexpr Places extrasPlaces{.home = 120.4, .offLeft = -669.6};

constexpr Duration firstArrival = 600ms;
constexpr Duration stagger = 100ms;

} // namespace

void GroupSlots::enter()
{
    m_pager.toFirstPage();
    teacherbacknumber.reset();
    m_groups = {};
    text("pagenumber").setValue(m_pager.label());
    button("forward.forwardbutton").arm({this, &GroupSlots::forwardbuttonpress});
    subjectlistload();
}

void GroupSlots::subjectlistload()
{
    // Adds the header to what subjectlistloadall does. It is needed on entry and after makeWay,
    // which leaves the header off screen; a page turn skips it.
    subjectlistloadall();
    state().yeargroup = "STAFF";

    const Button edityourprofile = button("edityourprofile");
    edityourprofile.setX(profilePlaces.home);
    // The profile button cannot be pressed until the extras beside it have faded in.
    edityourprofile.lock();
    edityourprofile.fadeIn();

    const Panel extras = panel("editprofileextras");
    extras.setX(extrasPlaces.home);
    extras.unlock();
    extras.fadeIn().then([edityourprofile] { edityourprofile.unlock(); });
}

void GroupSlots::subjectlistloadall()
{
    text("addtolist.addtolist").setValue("Add a class to the list");
    request("subjecttotalb.php", {{"userid", state().iduser}})
        .onStatus({this, &GroupSlots::onLoginCompletesubtotal});
}

void GroupSlots::onLoginCompletesubtotal(const QString& subjecttotal)
{
    // The total leaves out the tutor group.
    m_pager.setTotal(std::max(0, leadingInteger(subjecttotal).value_or(0)) + 1);
    // Emptied so that showGroups below blanks the slots; otherwise the last page's names would
    // slide in again and stay until the reply.
    m_groups = {};
    request("subjectnamee.php", Form{{"userid", state().iduser}}.add(m_pager.itemNumbers("subjectnumber")))
        .onList({this, &GroupSlots::onLoginCompletesubname});

    for (const Panel& bar : {panel("logout"), panel("forward")}) {
        bar.unlock();
        bar.fadeIn();
    }
    panel("logout").show();
    panel("logout").setPicture(isOnFirstPage() ? 1 : 2);
    panel("forward").setVisible(m_pager.hasNextPage());
    if (!m_pager.hasNextPage())
        button("forward.forwardbutton").passFocusTo(button("logout.logoutbutton"));

    showGroups();
    buttonremoval();
    slideIn();
}

void GroupSlots::onLoginCompletesubname(const ListReply& names)
{
    // The reply holds all subjects, then all class names, then all years: slot 2 reads positions
    // 1, count + 1 and 2 * count + 1.
    for (int index = 0; index < count; ++index) {
        m_groups.at(index) = {.subject = names.at(index),
                              .className = names.at(count + index),
                              .year = names.at(2 * count + index)};
    }
    showGroups();
    hidebusyoverlay();
}

void GroupSlots::forwardbuttonpress()
{
    showbusyoverlay();
    m_pager.toNextPage();
    turnPage(Side::left);
}

void GroupSlots::pageBack()
{
    showbusyoverlay();
    m_pager.toPreviousPage();
    // Remembered until the total arrives, when slideIn takes from it the side that the new page
    // comes from.
    teacherbacknumber.set();
    turnPage(Side::right);
}

void GroupSlots::reload()
{
    turnPage(Side::left);
}

void GroupSlots::reloadFirstPage()
{
    m_pager.toFirstPage();
    turnPage(Side::left);
}

void GroupSlots::turnPage(Side to)
{
    text("pagenumber").setValue(m_pager.label());
    panel("logout").fadeOut();
    // The pager has already moved, so the load that follows the slide asks for the new page.
    slideOut(to).then({this, &GroupSlots::subjectlistloadall});
}

void GroupSlots::leaveFor(ScreenId screen)
{
    slideHeaderOut();
    slideOut(Side::left).then(movingTo(screen));
}

// Returns the transition so that the caller can open its form when the list has gone. The locks
// are undone by subjectlistload and the steps it starts, so the caller must end there.
Transition& GroupSlots::makeWay()
{
    // No dimmer covers the list this time, so it is locked instead.
    for (const char* name :
         {"edityourprofile", "editprofileextras", "addtolist", "logout", "forward", "tutor1"})
        panel(name).lock();
    for (int slot = 1; slot <= count; ++slot)
        slotPanel(slot).lock();

    slideHeaderOut();
    panel("logout").fadeOut();
    return slideOut(Side::left);
}

void GroupSlots::showGroups() const
{
    for (int slot = 1; slot <= count; ++slot) {
        slotPanel(slot).text("subjectname").setValue(group(slot).subject);
        slotPanel(slot).text("classname").setValue(group(slot).className);
    }
}

void GroupSlots::buttonremoval() const
{
    panel("tutor1").setVisible(isOnFirstPage());
    // A slot also needs an item number above 0; the tutor group has a panel of its own.
    for (int slot = 1; slot <= count; ++slot)
        slotPanel(slot).setVisible(m_pager.hasRow(slot) && m_pager.itemNumber(slot) > 0);
    panel("addtolist").show();
    // A total of 1 is the tutor group alone, so the teacher has no classes yet.
    panel("addtolist.emptynotice").setVisible(m_pager.total() == 1);
}

void GroupSlots::slideIn()
{
    const Side from = teacherbacknumber.takeSide();
    const auto arrive = [from](const Panel& moved, const Places& places, Duration duration) {
        moved.unlock();
        moved.slide(places.start(from), places.home).over(duration);
    };

    arrive(panel("addtolist"), addBarPlaces, firstArrival);
    arrive(panel("tutor1"), slotPlaces, firstArrival);
    // Each slot takes 100 ms longer than the one before: 600 ms for slot 1, 700 ms for slot 2, 800
    // ms for slot 3.
    for (int slot = 1; slot <= count; ++slot)
        arrive(slotPanel(slot), slotPlaces, firstArrival + (slot - 1) * stagger);
}

Transition& GroupSlots::slideOut(Side to) const
{
    panel("addtolist").slide(addBarPlaces.home, addBarPlaces.end(to));
    panel("tutor1").slide(slotPlaces.home, slotPlaces.end(to));
    for (int slot = 1; slot <= count; ++slot)
        slotPanel(slot).slide(slotPlaces.home, slotPlaces.end(to));
    // Callers chain onto this fade and not onto the slides, so it sets the moment at which their
    // next step runs.
    return panel("forward").fadeOut();
}

void GroupSlots::slideHeaderOut() const
{
    panel("edityourprofile").slide(profilePlaces.home, profilePlaces.offLeft);
    panel("editprofileextras").slide(extrasPlaces.home, extrasPlaces.offLeft);
}

Panel GroupSlots::slotPanel(int slot) const
{
    return panel(numbered("subject", slot));
}
