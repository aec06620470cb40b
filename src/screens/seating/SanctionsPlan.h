#pragma once

#include "screens/seating/DeskPlan.h"
#include "screens/seating/Sanctions.h"

/// The screen on which sanctions are counted by tapping desks. All is drawn from a Sanctions.
class SanctionsPlan : public DeskPlan {
public:
    explicit SanctionsPlan(AppController& app);

    void enterseatingplan2();

private:
    void onLoginCompleteseatsanction1(const ListReply& reply);
    void sanctionbuttonpress(Sanctions::Mode mode);
    void setseatsanction(int desk);
    void savesanctionsbuttonpress();
    void onLoginCompleteseatsanctionsave2();
    void sanctionbackbuttonpress();

    void sanctionsecondwave() const;
    void showMode() const;

    Sanctions m_sanctions;
};
