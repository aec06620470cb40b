#pragma once

#include "app/AppState.h"
#include "app/BusyOverlay.h"
#include "app/Presenter.h"
#include "app/ScreenId.h"
#include "app/Visit.h"
#include "platform/Device.h"
#include "platform/DisplayWindow.h"
#include "service/Service.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

/// The two things that a school sets when it builds the app.
struct Settings {
    QUrl serviceAddress;
    QString contactAddress;
};

/// A position of the screen sequence. One without a layout only passes on to another.
struct ScreenEntry {
    ScreenId position;
    int recoveryCode = 0;
    /// The QML file, from src/screens/ on: "groups/GroupList.qml".
    QString layout;
    Step enter;
};

/// The shell that every screen runs in: the screen sequence, the visit, the app state and recovery.
/// It is handed its screens and knows none of them.
class AppController {
public:
    AppController(Settings settings, Device& device, Clock clock);
    ~AppController();

    /// Makes a screen's presenter, which lives as long as the app.
    template <class Screen, class... Arguments>
    Screen* make(Arguments&&... arguments)
    {
        auto screen = std::make_unique<Screen>(*this, std::forward<Arguments>(arguments)...);
        return static_cast<Screen*>(m_presenters.emplace_back(std::move(screen)).get());
    }
    void add(ScreenEntry entry);

    /// Makes the window, enters the sign-in screen and opens the window.
    void start();

    /// Moves once the present step has finished. Moving to the screen in view does nothing.
    void moveTo(ScreenId position);
    ScreenId screen() const { return m_screen; }
    bool isMoving() const { return m_destination.has_value(); }

    /// Makes the sign-in screen run this step on each entry, for what a feature keeps across its own screens.
    void onSignInScreen(Step reset) { m_signInResets.push_back(std::move(reset)); }

    const Settings& settings() const { return m_settings; }
    Device& device() { return m_device; }
    Activity& activity() { return m_activity; }
    DisplayWindow& display() { return m_display; }
    Service& service() { return m_service; }
    AppState& state() { return m_state; }
    const BusyOverlay& overlay() const { return *m_overlay; }
    Visit& visit() { return *m_visit; }

private:
    static QUrl layoutAddress(const ScreenEntry& entry);
    void arrive();
    void crashedbuttonpress();
    void replaycrashedscreen();
    void updateSpinner();

    Settings m_settings;
    Device& m_device;
    Activity m_activity;
    DisplayWindow m_display;
    Service m_service;
    AppState m_state;
    /// On the stage, which is made at the start.
    std::optional<BusyOverlay> m_overlay;

    std::vector<std::unique_ptr<Presenter>> m_presenters;
    std::vector<Step> m_signInResets;
    std::map<ScreenId, ScreenEntry> m_sequence;
    ScreenId m_screen = ScreenId::loginhome;
    std::optional<ScreenId> m_destination;
    std::unique_ptr<Visit> m_visit;
    /// The context of the queued move, so that none is left behind when the app ends.
    QObject m_moves;
};
