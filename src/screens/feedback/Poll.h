#pragma once

#include "app/Presenter.h"

/// A chain of requests with one in flight, each sent when the one before has asked for it.
class Poll : public Presenter {
public:
    /// Sends one request and attaches what follows from it.
    using Round = std::function<Request()>;

    using Presenter::Presenter;

    void start(Round round);
    /// Sends the next round, unless the poll has been stopped.
    void repeat();
    /// The same after a second, so that a network that is down is not asked in a hot loop.
    void repeatAfterPause();

    /// Sends nothing more. The reply that is still out is heard.
    void stop();
    /// Stops, and ignores the reply that is still out.
    void abandon();

private:
    Round m_round;
    bool checkingforteacher = false;
    Loader m_loader;
    /// What the pause runs on: it is a transition that moves nothing.
    QObject m_pause;
};
