/*
 * Sets up the feedback menu, whose buttons lead either to a tool on a panel of its own or to
 * another screen. armTool() serves the tools: it slides the menu away, shows the dimmer and then
 * opens the panel. The contest brings the menu back through returnFromTool(), while a collection
 * moves on to the results instead. The remaining choices come from a table and go through
 * leaveFor().
 */
#include "screens/feedback/FeedbackHub.h"

namespace {

/// A button of the hub and the screen that it opens.
struct Choice {
    const char* button;
    ScreenId screen;
};

constexpr Choice choices[] = {
    {"quizpad", ScreenId::quizzes},
    {"skillsfeedback", ScreenId::skillstest},
    {"forumfeedback", ScreenId::forumtopics},
    {"jumpto", ScreenId::namespinner},
    {"gapfeedback", ScreenId::gapanalysislist},
};

} // namespace

void FeedbackHub::enteraflhome()
{
    const Panel hub = feedbackoption();
    hub.text("subjectname").setValue(state().subjectfocus);
    hub.text("recordfocusname").setValue(state().classfocus);
    hub.text("recordfocusname").setVisible(!isTutorGroup(state().subjectfocus));

    m_collection.enter();
    m_contest.enter({this, &FeedbackHub::returnFromTool});
    armTool("abcdpad", {&m_collection, &FeedbackCollection::open, Pad::abcd});
    armTool("writtenpad", {&m_collection, &FeedbackCollection::open, Pad::written});
    armTool("fastestfingerpad", {&m_contest, &FastestFinger::open});
    for (const Choice& choice : choices)
        hub.button(choice.button).arm({this, &FeedbackHub::leaveFor, choice.screen});
    button("feedbackback").arm({this, &FeedbackHub::feedbackbackbuttonpress});

    // The name spinner sets afltransvalue before it moves back here, and takeSide() turns that
    // into the side from which the menu arrives.
    hub.slideIn(state().afltransvalue.takeSide());
    hidebusyoverlay();
}

void FeedbackHub::armTool(const QString& buttonName, const Step& open)
{
    // `open` is captured by value, because the press comes after this call has returned and its
    // argument may be gone.
    feedbackoption().button(buttonName).arm([this, open] {
        feedbackoption().slideOut(Side::left);
        overlay().showDimmer();
        overlay().wait().then(open);
    });
}

void FeedbackHub::returnFromTool()
{
    feedbackoption().slideIn(Side::left);
    overlay().hideDimmer();
}

void FeedbackHub::leaveFor(ScreenId screen)
{
    feedbackoption().slideOut(Side::left);
    showbusyoverlay().then(movingTo(screen));
}

void FeedbackHub::feedbackbackbuttonpress()
{
    state().teacherbackvalue.set();
    feedbackoption().slideOut(Side::right);
    showbusyoverlay().then(movingTo(ScreenId::subjecthome2));
}
