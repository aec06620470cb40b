#pragma once

#include "app/Presenter.h"
#include "screens/seating/Desks.h"

/// The base of the two screens that show the group's desks: how they ask for a plan, come in and leave.
class DeskPlan : public Presenter {
protected:
    /// `restingX` is where the panel stands while it is in view.
    DeskPlan(AppController& app, QString panelName, double restingX);

    Panel plan() const { return panel(m_panelName); }
    Panel seat(int desk) const { return plan().panel(numbered("seat", desk)); }
    Button backButton() const { return button("seatinglogout.logoutbutton"); }

    void showHeader() const;
    Request requestPlan(const QString& script) const;
    void place(int desk, const Placement& placement) const;
    void slideIn() const;
    Transition& slideOut() const;

private:
    QString m_panelName;
    double m_restingX;
};
