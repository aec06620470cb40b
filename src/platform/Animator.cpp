/*
 * Moves properties of objects from start to end values over time. Animator::start puts a
 * transition in m_running, and the caller then describes it through the returned reference. Time
 * comes in through advance, from the FrameClock or, with a manual clock, from outside; it applies
 * the new values, removes what has ended and runs the end steps last.
 */
#include "platform/Animator.h"

#include <QAbstractAnimation>
#include <QQuickWindow>
#include <QVariant>

#include <algorithm>
#include <cmath>

Transition::Transition(QObject* target, std::vector<Track> tracks)
    : m_target(target), m_tracks(std::move(tracks))
{
}

Transition& Transition::over(Duration duration)
{
    m_duration = duration;
    return *this;
}

Transition& Transition::after(Duration delay)
{
    m_delay = delay;
    return *this;
}

Transition& Transition::easedBy(const QEasingCurve& curve)
{
    m_curve = curve;
    return *this;
}

Transition& Transition::endless()
{
    m_endless = true;
    return *this;
}

Transition& Transition::then(Step endStep)
{
    m_endStep = std::move(endStep);
    return *this;
}

Transition& Transition::keeping(std::shared_ptr<const void> held)
{
    m_held = std::move(held);
    return *this;
}

void Transition::apply() const
{
    if (!m_target)
        return;

    // Negative during the delay, which the curve treats as 0. With a delay of 2 s and a duration
    // of 1 s, 2.25 s give 0.25, which the default curve turns into 0.125: a track from 0 to 100
    // stands at 12.5.
    const double progress = double((m_elapsed - m_delay).count()) / double(m_duration.count());
    // Exactly 1 at the end, whatever the curve gives there, and also when the duration is zero and
    // the division means nothing.
    const double eased = remaining() > 0s ? m_curve.valueForProgress(progress) : 1;
    for (const Track& track : m_tracks)
        m_target->setProperty(track.property, std::lerp(track.from, track.to, eased));
}

/// Ticks with Qt Quick's own animations, and so with the display's refresh.
class Animator::FrameClock : public QAbstractAnimation {
public:
    explicit FrameClock(Animator& animator) : m_animator(animator) {}

    void wake()
    {
        if (state() == Running)
            return;
        // The animation's time starts from 0 again with each start.
        m_lastTick = 0;
        start();
    }

    // In Qt, -1 means no set length: the clock runs until it is stopped.
    int duration() const override { return -1; }

private:
    void updateCurrentTime(int now) override
    {
        // Turns running time into steps: ticks at 16 and 33 ms give frames of 16 and 17.
        const std::chrono::milliseconds frame(now - std::exchange(m_lastTick, now));
        if (frame > 0s)
            m_animator.advance(frame);
        // Looked at after advance, whose end steps may have started new transitions.
        if (m_animator.m_running.empty())
            stop();
    }

    Animator& m_animator;
    int m_lastTick = 0;
};

Animator::Animator(Clock clock)
    : m_frames(clock == Clock::real ? std::make_unique<FrameClock>(*this) : nullptr)
{
}

// Defined here because FrameClock is an incomplete type in the header.
Animator::~Animator() = default;

Transition& Animator::start(QObject* target, std::vector<Track> tracks)
{
    stop(target);
    // A list keeps the returned reference valid when other transitions are added or removed.
    Transition& transition = m_running.emplace_back(target, std::move(tracks));
    transition.apply();
    if (m_frames)
        m_frames->wake();
    m_changed();
    return transition;
}

// Leaves the properties where they are and drops the end step. Null matches transitions whose
// target has been destroyed, as their QPointer is null by then.
void Animator::stop(const QObject* target)
{
    m_running.remove_if([&](const Transition& transition) { return transition.m_target == target; });
}

void Animator::dropEndSteps()
{
    for (Transition& transition : m_running)
        transition.m_endStep = {};
}

void Animator::finishAll()
{
    // The list is emptied first, so a transition started by a property change is not finished
    // along with the old ones.
    for (Transition& transition : std::exchange(m_running, {})) {
        transition.m_elapsed += transition.remaining();
        transition.apply();
    }
    m_changed();
}

void Animator::advance(Duration time)
{
    stop(nullptr); // those whose item is gone

    std::vector<Step> endSteps;
    for (Transition& transition : m_running) {
        transition.m_elapsed += time;
        transition.apply();
        if (transition.remaining() <= 0s)
            endSteps.push_back(transition.m_endStep);
    }
    // Removed before the steps run, since a step may start the next transition on the same item
    // and so change this list.
    m_running.remove_if([](const Transition& transition) { return transition.remaining() <= 0s; });

    for (const Step& step : endSteps)
        step();
    m_changed();
}

bool Animator::isBusy() const
{
    return std::ranges::any_of(
        m_running, [](const Transition& transition) { return transition.m_target && !transition.m_endless; });
}

std::optional<Duration> Animator::untilNextEnd() const
{
    if (m_running.empty())
        return std::nullopt;
    // Endless transitions count here, though not in isBusy.
    return std::ranges::min_element(m_running, {}, &Transition::remaining)->remaining();
}

void afterStillFrame(QQuickWindow& window, const Animator& animator, QObject* context, Step step)
{
    // Shared because the handler needs the connection, which exists only once connect has
    // returned. The animator is held by reference and must outlive the wait.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Queued, so that the step runs after the frame, when no other is due.
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, context,
        [connection, &animator, step = std::move(step)] {
            if (animator.isBusy())
                return;
            QObject::disconnect(*connection);
            step();
        },
        Qt::QueuedConnection);
}
