#pragma once

#include "app/Presenter.h"
#include "screens/profile/ProfileState.h"

#include <memory>

/// How long the house feed takes to swing one way, for a text of that width in pixels.
Duration feedLegDuration(double width);

/// The tutor's record of one tutee, with the house feed and the way to the tutee's other screens.
class TutorRecord : public Presenter {
public:
    TutorRecord(AppController& app, std::shared_ptr<ProfileState> profile);

    void entertutorhome();

private:
    void onLoginCompletetutrecord(const ListReply& reply);
    void tutorrecordtransin();
    void savetutorprofilebuttonpress();

    void tutortargetbuttonpress();
    void leaveFor(ScreenId screen);
    void tutorbackbuttonpress();

    Panel tutorrecord() const { return panel("tutorrecord"); }

    std::shared_ptr<ProfileState> m_profile;
};
