/*
 * Moves the app from screen to screen. moveTo only records a destination and queues arrive, which
 * drops the old visit, builds the new one and runs the screen's enter step; positions without a
 * layout use that step to move on. Recovery takes the same path, finding its way back by the code
 * of the last screen that had a layout. Screens have to be added before start.
 */
#include "app/AppController.h"

#include "ui/Kit.h"

#include <algorithm>

AppController::AppController(Settings settings, Device& device, Clock clock)
    : m_settings(std::move(settings)), m_device(device), m_display(loadKit(), clock, finishLoadingKit),
      m_service(m_settings.serviceAddress, m_activity)
{
    using enum ScreenId;
    add({.position = subjectlistreentry, .enter = {this, &AppController::moveTo, subjectlist}});
    add({.position = triumphhomereentry, .enter = {this, &AppController::moveTo, triumphhome}});
    add({.position = revisionhomereentry, .enter = {this, &AppController::moveTo, revisionhome}});
    add({.position = crashedreplay, .enter = {this, &AppController::replaycrashedscreen}});
}

AppController::~AppController()
{
    // m_overlay is destroyed before m_service and m_activity, so a late change must no longer
    // reach updateSpinner.
    m_activity.onChange({});
}

void AppController::add(ScreenEntry entry)
{
    // The first entry for a position stays; emplace ignores a second one.
    m_sequence.emplace(entry.position, std::move(entry));
}

void AppController::start()
{
    // The first screen's layout loads while the window is made.
    m_display.prefetch(layoutAddress(m_sequence.at(ScreenId::loginhome)));
    m_overlay.emplace(m_display.stage(), m_display.animator());
    m_display.animator().onChange({this, &AppController::updateSpinner});
    m_activity.onChange({this, &AppController::updateSpinner});
    m_display.stage().button("crashed").arm({this, &AppController::crashedbuttonpress});

    // Arrives directly, because m_screen already says loginhome and moveTo would return without
    // doing anything.
    m_destination = ScreenId::loginhome;
    arrive();
    m_display.open();
}

void AppController::moveTo(ScreenId position)
{
    // The first move asked for wins; others are dropped until it arrives.
    if (position == m_screen || isMoving())
        return;

    m_destination = position;
    QMetaObject::invokeMethod(
        &m_moves, [this] { arrive(); }, Qt::QueuedConnection);
}

void AppController::arrive()
{
    // The destination is emptied before enter runs, so enter may call moveTo again. The loop then
    // follows that at once, and the arrive it queued finds nothing to do. Thus subjectlistreentry
    // leads on to subjectlist in one go.
    while (const auto destination = std::exchange(m_destination, std::nullopt)) {
        // A position without an entry passes on to the next one that has one; there must be one at
        // or after it.
        const ScreenEntry& entry = m_sequence.lower_bound(*destination)->second;
        m_screen = entry.position;
        m_visit.reset();

        // Runs before the visit is built, since the visit's caption is read from the state.
        if (m_screen == ScreenId::loginhome)
            std::ranges::for_each(m_signInResets, &Step::operator());
        // Positions without a layout leave crashednumber alone, so crashedreplay still finds the
        // code of the screen before it.
        if (!entry.layout.isEmpty()) {
            m_state.crashednumber = entry.recoveryCode;
            m_visit = std::make_unique<Visit>(
                m_display, layoutAddress(entry),
                QVariantMap{{"group", m_state.groupCaption()}, {"subject", m_state.subjectfocus}});
        }
        entry.enter();
    }
}

QUrl AppController::layoutAddress(const ScreenEntry& entry)
{
    return QUrl("qrc:/screens/" + entry.layout);
}

void AppController::crashedbuttonpress()
{
    m_display.animator().finishAll();
    m_overlay->hideAtOnce();
    // A move still pending would make moveTo refuse the replay.
    m_destination.reset();
    moveTo(ScreenId::crashedreplay);
}

void AppController::replaycrashedscreen()
{
    // Should two entries share the code, the lower position wins, as moveTo refuses the second.
    // m_screen is crashedreplay by now, so even the screen just left can be entered again.
    for (const auto& [position, entry] : m_sequence) {
        if (entry.recoveryCode == m_state.crashednumber)
            moveTo(position);
    }
    m_overlay->showAtOnce();
}

void AppController::updateSpinner()
{
    m_overlay->setTurning(m_activity.isBusy() || m_display.animator().isBusy());
}
