#pragma once

#include "screens/groups/HomeworkSetter.h"
#include "screens/groups/PerformanceComparison.h"

/// The hub of one group, with a button for each of its features.
class GroupMenu : public Presenter {
public:
    explicit GroupMenu(AppController& app) : Presenter(app), m_homework(app), m_comparison(app) {}

    void entersubjecthome2();

private:
    void leaveFor(ScreenId screen);
    void pocomparisonbuttonpress();
    void backclassmenubuttonpress();
    void closeGroup();

    HomeworkSetter m_homework;
    PerformanceComparison m_comparison;
};
