/*
 * Sets up one group's menu from the subject and class held in the shared state, then sends the
 * teacher on. Whether the group is a tutor group decides which buttons show and which screen a
 * shared button opens. Each way out first drops the homework setter's fetch. Going back also
 * clears the group from the state before the list is entered again.
 */
#include "screens/groups/GroupMenu.h"

namespace {

/// A button of the menu and the screen that it opens for each kind of group.
struct Choice {
    const char* button;
    ScreenId forSubjectGroup;
    // A row with a single screen opens it for both kinds of group; classoverview and cadrel name a
    // second one for tutor groups.
    ScreenId forTutorGroup = forSubjectGroup;
};

constexpr Choice choices[] = {
    {"myrevision", ScreenId::subjecthome3},
    {"classrevision", ScreenId::revisionhome},
    {"globalrevision", ScreenId::aflhome},
    {"classoverview", ScreenId::classoverview, ScreenId::tutorgroupoverview},
    {"seatingplan", ScreenId::seatingplan},
    {"seatingplan2", ScreenId::seatingplan2},
    {"usefulwebsite", ScreenId::usefulwebsites},
    {"cadrel", ScreenId::cadrelsubject, ScreenId::cadreltutor},
    {"gradeoverview", ScreenId::homeworkoverview},
    {"housefeed", ScreenId::housefeed},
};

} // namespace

void GroupMenu::entersubjecthome2()
{
    state().cadrelclass.reset();

    const Panel classmenu = panel("classmenu");
    const bool isTutor = isTutorGroup(state().subjectfocus);
    text("subjectname.subjectname").setValue(state().subjectfocus);
    classmenu.text("classy").setValue(state().classfocus);
    classmenu.button("housefeed").setVisible(isTutor);
    for (const char* subjectsOnly : {"classy", "gradebutton", "gradeoverview", "pobutton.comparison"})
        classmenu.panel(subjectsOnly).setVisible(!isTutor);

    // Hidden buttons are armed as well, so what a tutor group can reach depends on the visibility
    // set above.
    for (const Choice& choice : choices) {
        classmenu.button(choice.button)
            .arm({this, &GroupMenu::leaveFor, isTutor ? choice.forTutorGroup : choice.forSubjectGroup});
    }
    classmenu.button("gradebutton.tasksetter").arm({&m_homework, &HomeworkSetter::homeworksetterbuttonpress});
    classmenu.button("pobutton.comparison").arm({this, &GroupMenu::pocomparisonbuttonpress});
    button("backclassmenu").arm({this, &GroupMenu::backclassmenubuttonpress});
    m_homework.enter();

    hidebusyoverlay();
    // The side is taken once and used for both panels, so they arrive together from the same
    // direction.
    const Side from = state().teacherbackvalue.takeSide();
    classmenu.slideIn(from);
    panel("subjectname").slideIn(from);
}

void GroupMenu::leaveFor(ScreenId screen)
{
    // Dropped before anything moves, so that the fetch is not left running for a menu that is
    // going away.
    m_homework.dropFetch();
    panel("classmenu").slideOut(Side::left);
    panel("subjectname").slideOut(Side::left);
    showbusyoverlay().then(movingTo(screen));
}

void GroupMenu::pocomparisonbuttonpress()
{
    m_homework.dropFetch();
    m_comparison.open();
}

void GroupMenu::backclassmenubuttonpress()
{
    m_homework.dropFetch();
    for (const char* name : {"classmenu", "subjectname", "backclassmenu"})
        panel(name).fadeOut();
    // The group is closed only after the overlay is up, so the state does not change under a menu
    // still in view.
    showbusyoverlay().then({this, &GroupMenu::closeGroup});
}

void GroupMenu::closeGroup()
{
    state().classfocus = "0";
    // A subject group leaves its subject in the state; only a tutor group's is set back to "0".
    // Both lose their class.
    if (isTutorGroup(state().subjectfocus))
        state().subjectfocus = "0";
    moveTo(ScreenId::subjectlistreentry);
}
