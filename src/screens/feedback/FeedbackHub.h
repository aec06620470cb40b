/*
 * Holds the feedback menu together with its two tools and the one Poll that both of them use, so
 * only one tool at a time can be waiting on the service.
 */
#pragma once

#include "screens/feedback/FastestFinger.h"
#include "screens/feedback/FeedbackCollection.h"

/// The menu of live-feedback tools for the group in focus.
class FeedbackHub : public Presenter {
public:
    explicit FeedbackHub(AppController& app)
        : Presenter(app), m_poll(app), m_collection(app, m_poll), m_contest(app, m_poll)
    {
    }

    void enteraflhome();

    const FeedbackCollection& collection() const { return m_collection; }

private:
    void armTool(const QString& buttonName, const Step& open);
    void returnFromTool();
    void leaveFor(ScreenId screen);
    void feedbackbackbuttonpress();

    Panel feedbackoption() const { return panel("feedbackoption"); }

    // It stands before the tools, which keep a reference to it: members are made in this order and
    // destroyed in reverse.
    Poll m_poll;
    FeedbackCollection m_collection;
    FastestFinger m_contest;
};
