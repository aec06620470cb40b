/*
 * Holds what both desk screens do alike: asking for the group's plan, putting a desk in its place,
 * and sliding the panel in and out.
 */
#include "screens/seating/DeskPlan.h"

#include "app/Pager.h"

DeskPlan::DeskPlan(AppController& app, QString panelName, double restingX)
    : Presenter(app), m_panelName(std::move(panelName)), m_restingX(restingX)
{
}

void DeskPlan::showHeader() const
{
    panel("hideheader").fadeIn();
}

Request DeskPlan::requestPlan(const QString& script) const
{
    return request(script, state()
                               .groupForm()
                               .add("yeargroup", state().selectedyeargroup)
                               .add("centrevalue", state().centrevalue)
                               .add(Pager(deskCount).itemNumbers("studentnumber")));
}

void DeskPlan::place(int desk, const Placement& placement) const
{
    const Panel placed = seat(desk);
    placed.setPosition(placement.position);
    placed.setRotation(placement.angle);
}

void DeskPlan::slideIn() const
{
    hidebusyoverlay();
    // The panel comes in from one display width to the right of its resting place, and slideOut
    // takes the same way back.
    plan().slideAsOnePicture(m_restingX + displaySize, m_restingX);
}

Transition& DeskPlan::slideOut() const
{
    showbusyoverlay();
    panel("hideheader").fadeOut();
    // The transition is handed back so that the caller can chain what follows the slide.
    return plan().slideAsOnePicture(m_restingX, m_restingX + displaySize);
}
