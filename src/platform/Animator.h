#pragma once

#include "platform/Callback.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <vector>

using namespace std::chrono_literals;
using Duration = std::chrono::microseconds;

class QQuickWindow;

/// What moves transitions on: the display's refresh, or calls of Animator::advance().
enum class Clock { real, manual };

/// One property's way from a start value to an end value.
struct Track {
    const char* property;
    double from;
    double to;
};

/// A running change of one item: a second with quadratic ease in and out, unless told otherwise.
/// Describe it in the statement that starts it; do not keep the reference.
class Transition {
public:
    Transition(QObject* target, std::vector<Track> tracks);

    Transition& over(Duration duration);
    Transition& after(Duration delay);
    Transition& easedBy(const QEasingCurve& curve);
    /// Marks a link of a chain that goes on for ever, which nothing should wait for.
    Transition& endless();
    Transition& then(Step endStep);
    /// Keeps `held` for as long as the transition runs: it goes when the transition ends, is replaced or is
    /// stopped, so that what it holds is undone then.
    Transition& keeping(std::shared_ptr<const void> held);

private:
    friend class Animator;

    Duration remaining() const { return m_delay + m_duration - m_elapsed; }
    void apply() const;

    QPointer<QObject> m_target;
    std::vector<Track> m_tracks;
    Duration m_duration = 1s;
    Duration m_delay = 0s;
    Duration m_elapsed = 0s;
    QEasingCurve m_curve = QEasingCurve::InOutQuad;
    bool m_endless = false;
    Step m_endStep;
    std::shared_ptr<const void> m_held;
};

/// Runs all transitions, at most one for each item. It sleeps while there is none.
class Animator {
public:
    explicit Animator(Clock clock);
    ~Animator();

    /// Puts the target at the start values at once, replacing its running transition and that one's end step.
    Transition& start(QObject* target, std::vector<Track> tracks);
    void stop(const QObject* target);

    void dropEndSteps();
    /// Puts everything at its end values, without the end steps.
    void finishAll();

    void advance(Duration time);
    /// Whether a transition that will end is running.
    bool isBusy() const;
    std::optional<Duration> untilNextEnd() const;

    /// Called whenever isBusy() may have changed.
    void onChange(Step step) { m_changed = std::move(step); }

private:
    class FrameClock;

    std::list<Transition> m_running;
    std::unique_ptr<FrameClock> m_frames;
    Step m_changed;
};

/// Runs `step` once, after the first frame that the window draws while nothing of the animator's moves,
/// unless `context` goes first. What is heavy but can wait, such as taking apart what has left the display,
/// is done then: neither a frame of a slide nor its last one waits for it.
void afterStillFrame(QQuickWindow& window, const Animator& animator, QObject* context, Step step);
