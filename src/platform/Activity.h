#pragma once

#include "platform/Callback.h"

#include <memory>

/// Counts what the app is waiting for from outside (replies, pictures, pages), so that the spinner turns
/// only while there is something, and a test knows when all is quiet.
class Activity {
public:
    /// Stands for one thing awaited until its last copy is gone. Must not outlive the Activity.
    using Token = std::shared_ptr<void>;

    [[nodiscard]] Token begin();
    /// One round of something that repeats for as long as the user lets it, and so never counts as busy.
    [[nodiscard]] Token beginPollRound();

    bool isBusy() const { return m_awaited > 0; }
    bool isPolling() const { return m_pollRoundsEnded < m_pollRoundsBegun; }
    long pollRoundsEnded() const { return m_pollRoundsEnded; }

    void onChange(Step step) { m_changed = std::move(step); }

private:
    void count(int change);

    int m_awaited = 0;
    long m_pollRoundsBegun = 0;
    long m_pollRoundsEnded = 0;
    Step m_changed;
};
