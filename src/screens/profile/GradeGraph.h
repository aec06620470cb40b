#pragma once

#include "screens/profile/GradeHelp.h"
#include "screens/profile/ProfileState.h"

#include <memory>

/// The record's year cache as markers on the grade scale, with each year switched on and off.
class GradeGraph : public Presenter {
public:
    GradeGraph(AppController& app, std::shared_ptr<const ProfileState> profile);

    void entergraphhome();

private:
    void onFinishmyTweengraphtool();
    void yearselectedpress(int year);
    void graphtoolbackbuttonpress();

    void drawYear(int year, bool isShown) const;
    Panel graphtool() const { return panel("graphtool"); }

    std::shared_ptr<const ProfileState> m_profile;
    GradeHelp m_help;
};
