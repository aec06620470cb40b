/*
 * Connects the sanctions screen's controls and requests to a Sanctions object, which holds the
 * state. Entering clears that object, asks for the plan and arms the controls; the reply then
 * fills it, places the desks and brings the panel in. After that, a handler changes the object
 * first and redraws from it afterwards, through sanctionsecondwave for the desks and showMode for
 * the indicators.
 */
#include "screens/seating/SanctionsPlan.h"

namespace {

struct ModeControl {
    Sanctions::Mode mode;
    QString button;
    QString indicator;
};

/// Down and up of each category: "edown" shows "equipmentdown", and "lup" shows "lateup".
std::vector<ModeControl> modeControls()
{
    std::vector<ModeControl> controls;
    for (int category = 0; category < Sanctions::categoryCount; ++category) {
        // Lateness alone has a shortened stem. Buttons take just the first letter, which works
        // because the eight stems begin with different letters.
        const QString stem = category == 0 ? "late" : Sanctions::categories[category];
        controls.push_back({{category, -1}, stem.first(1) + "down", stem + "down"});
        controls.push_back({{category, +1}, stem.first(1) + "up", stem + "up"});
    }
    return controls;
}

} // namespace

SanctionsPlan::SanctionsPlan(AppController& app) : DeskPlan(app, "seatingplan2", 0) {}

void SanctionsPlan::enterseatingplan2()
{
    // The former group's counts, marks and mode go before the new plan is asked for.
    m_sanctions = {};
    showHeader();
    requestPlan("studentnamedetention3.php")
        .onList({this, &SanctionsPlan::onLoginCompleteseatsanction1}, Sanctions::replySize);

    for (const ModeControl& control : modeControls())
        plan().button(control.button).arm({this, &SanctionsPlan::sanctionbuttonpress, control.mode});
    for (int desk = 1; desk <= deskCount; ++desk)
        seat(desk).button("seatcontrol").arm({this, &SanctionsPlan::setseatsanction, desk});
    plan().button("savesubjectprofile").arm({this, &SanctionsPlan::savesanctionsbuttonpress});
    backButton().arm({this, &SanctionsPlan::sanctionbackbuttonpress});
}

void SanctionsPlan::onLoginCompleteseatsanction1(const ListReply& reply)
{
    m_sanctions = Sanctions(reply);
    // Desks are placed here and not in sanctionsecondwave, since taps change names, marks and
    // counts but not positions.
    for (int desk = 1; desk <= deskCount; ++desk)
        place(desk, m_sanctions.placement(desk));
    sanctionsecondwave();
    plan().set("isFilled", true);
    slideIn();
}

void SanctionsPlan::sanctionbuttonpress(Sanctions::Mode mode)
{
    m_sanctions.choose(mode);
    showMode();
}

void SanctionsPlan::setseatsanction(int desk)
{
    m_sanctions.tap(desk);
    sanctionsecondwave();
}

void SanctionsPlan::savesanctionsbuttonpress()
{
    Form form{{"subject", state().subjectfocus},
              {"classname", state().classfocus},
              {"centreid", state().centrevalue}};
    showbusyoverlay();
    request("studentnamedetention3save.php", form.add(m_sanctions.form()))
        .onDone({this, &SanctionsPlan::onLoginCompleteseatsanctionsave2});
}

void SanctionsPlan::onLoginCompleteseatsanctionsave2()
{
    hidebusyoverlay();
    // The counts stay as they are: a later save sends the full counts again, including what has
    // been tapped since.
    m_sanctions.clearMarksAndMode();
    sanctionsecondwave();
    showMode();
}

void SanctionsPlan::sanctionbackbuttonpress()
{
    slideOut().then(returningToMenu());
}

void SanctionsPlan::sanctionsecondwave() const
{
    // Every desk is redrawn after a tap, because desks with the same student id share one set of
    // counts.
    for (int desk = 1; desk <= deskCount; ++desk) {
        const Sanctions::Face face = m_sanctions.face(desk);
        const Panel drawn = seat(desk);
        drawn.panel("seatcontrol").setPicture(face.isMarked ? 2 : 1);
        drawn.text("nameseat").setValue(face.name);
        for (int category = 0; category < Sanctions::categoryCount; ++category)
            drawn.text(Sanctions::categories[category]).setValue(face.counts[category]);
    }
}

void SanctionsPlan::showMode() const
{
    // With no mode chosen the comparison is false for each control, so all indicators are hidden.
    // Otherwise one of the sixteen shows.
    for (const ModeControl& control : modeControls())
        plan().panel(control.indicator).setVisible(m_sanctions.mode() == control.mode);
}
