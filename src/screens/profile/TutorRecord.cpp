/*
 * Loads a tutee's figures, ambitions and house feed, and only then slides the panel in, arms its
 * buttons and sets the feed swinging. Saving reads the fields back under the same figure names.
 * The student, class and centre come from the shared state, which must be set before entry. Ways
 * out set the back flag there, and the flag decides the side from which the panel next slides in.
 */
#include "screens/profile/TutorRecord.h"

#include "service/Escaping.h"

namespace {

// The reply: the figures, then these.
constexpr std::array figures{"attendance", "sanction1", "sanction2", "sanction3", "sanction4", "sanction5"};
constexpr int passwordItem = 6;
constexpr int ambitionsItem = 7;
constexpr int feedItem = 8;

// The feed swings until first its end and then its start meets an edge of the strip.
constexpr double stripLeft = 10;
constexpr double stripRight = 330;

double widthOf(const Text& line)
{
    return line.get("width").toDouble();
}

Transition& swing(const Text& line, double to)
{
    return line.slide(line.x(), to)
        .after(1s)
        .over(feedLegDuration(widthOf(line)))
        .easedBy(QEasingCurve::Linear)
        .endless();
}

// A text 1000 wide first moves to x = 330 - 1000 = -670, where its end meets the right edge, then
// back to 10, and the round starts again. The callbacks hold their own copy of the line because
// they run after this call has returned.
void scrollWords(const Text& line)
{
    swing(line, stripRight - widthOf(line)).then([line] {
        swing(line, stripLeft).then([line] { scrollWords(line); });
    });
}

} // namespace

// The time grows in steps of 200 pixels: a width of 1000 gives 3 + 2 * 5 = 13 seconds. The cap of
// 11 steps matters from 2400 to 2499, where 12 would come out, and keeps those at 25 seconds.
Duration feedLegDuration(double width)
{
    if (width >= 2500)
        return 30s;
    return 3s + 2s * std::min(int(width / 200), 11);
}

TutorRecord::TutorRecord(AppController& app, std::shared_ptr<ProfileState> profile)
    : Presenter(app), m_profile(std::move(profile))
{
}

void TutorRecord::entertutorhome()
{
    // The figures come back unescaped in a list, where a comma would shift all that follows.
    for (const char* figure : figures)
        tutorrecord().field(figure).restrict("^,");
    tutorrecord().field("ambitions").restrict("A-Z .");
    tutorrecord().text("recordfocusname").setValue(state().studenthighlightedb);
    // Shows the password kept in the shared profile until the reply brings its own.
    tutorrecord().text("userpassword").setValue(m_profile->userpassword2);

    request("retrievetutorrecorde.php",
            {{"userid", state().studenthighlighteda}, {"classname", state().classfocus}})
        .onList({this, &TutorRecord::onLoginCompletetutrecord}, feedItem + 1);
}

void TutorRecord::onLoginCompletetutrecord(const ListReply& reply)
{
    // The order of the figures array is the order of items 0 to 5 in the reply.
    for (int item = 0; const char* figure : figures)
        tutorrecord().field(figure).setValue(reply.at(item++));
    m_profile->userpassword2 = reply.at(passwordItem);
    tutorrecord().text("userpassword").setValue(m_profile->userpassword2);
    tutorrecord().field("ambitions").setValue(reply.unescaped(ambitionsItem));
    const Text housefeed = tutorrecord().text("housefeed");
    // Line breaks become spaces, so that the feed is one line. The text must be set before
    // scrollWords runs, which works out its path and time from the width.
    housefeed.setValue(reply.unescaped(feedItem).replace('\n', ' '));

    tutorrecordtransin();
    scrollWords(housefeed);
}

void TutorRecord::tutorrecordtransin()
{
    hidebusyoverlay();
    // The flag stays set for the screens reached from here, which do not all set it on their way back.
    tutorrecord().slideIn(state().teacherbackvalue.isSet() ? Side::left : Side::right);

    // Armed here and not on entry, when the fields do not hold the reply yet.
    tutorrecord()
        .button("savesubjectprofile.saveprofile")
        .arm({this, &TutorRecord::savetutorprofilebuttonpress});
    tutorrecord().button("tutortarget").arm({this, &TutorRecord::tutortargetbuttonpress});
    tutorrecord().button("tutortriumph").arm({this, &TutorRecord::leaveFor, ScreenId::triumphhome});
    tutorrecord().button("tutoroverview").arm({this, &TutorRecord::leaveFor, ScreenId::studentoverview});
    tutorrecord().button("tutorshield").arm({this, &TutorRecord::leaveFor, ScreenId::rewards});
    button("logout.logoutbutton").arm({this, &TutorRecord::tutorbackbuttonpress});
}

void TutorRecord::savetutorprofilebuttonpress()
{
    Form form{{"userid", state().studenthighlighteda}, {"centrevalue", state().centrevalue}};
    for (const char* figure : figures)
        form.add(figure, tutorrecord().field(figure).value());
    // The ambitions are escaped here and unescaped on loading; the figures go as typed and rely on
    // the ban on commas. The form's name for this one lacks the field's final s.
    form.add("ambition", escapetext(tutorrecord().field("ambitions").value()));

    showbusyoverlay();
    request("updatetutorrecord4.php", form).onDone([this] { hidebusyoverlay(); });
}

void TutorRecord::tutortargetbuttonpress()
{
    // Must be set before leaving, since the target list reads it on entry, both for its request
    // and to choose a screen.
    state().subjectfocus = "TUTOR";
    leaveFor(ScreenId::targethome);
}

void TutorRecord::leaveFor(ScreenId screen)
{
    state().teacherbackvalue.set();
    showbusyoverlay();
    tutorrecord().slideOut(Side::left).then(movingTo(screen));
}

// Leaves to the right, the opposite way to leaveFor, and sets the flag that the class register
// hands to its list.
void TutorRecord::tutorbackbuttonpress()
{
    showbusyoverlay();
    tutorrecord().slideOut(Side::right).then([this] {
        state().teacherbackvalue.set();
        moveTo(ScreenId::subjecthome3);
    });
}
