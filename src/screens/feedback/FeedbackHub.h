#pragma once

#include "app/Presenter.h"

/// The menu of live-feedback tools for the group in focus.
class FeedbackHub : public Presenter {
public:
    using Presenter::Presenter;

    void enteraflhome();

private:
    void leaveFor(ScreenId screen);
    void feedbackbackbuttonpress();

    Panel feedbackoption() const { return panel("feedbackoption"); }
};
