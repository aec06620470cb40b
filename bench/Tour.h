#pragma once

#include "app/ScreenId.h"
#include "support/Ways.h"

#include <QStringList>

/// A stop of the tour: a screen, and the way to it from the group list.
struct Stop {
    ScreenId screen;
    /// "MATHS 10A" or "TUTOR" to start from that group's menu, "signin" from the sign-in screen, or empty.
    QString group;
    /// Presses; the last one leads to the screen. "@MATHS 10A" stands for that group's button on the list.
    QStringList way;
};

/// A walk through every screen of the app, beginning and ending on the sign-in screen.
const std::vector<Stop>& tour();

/// Walks the tour with `tap`, waiting with `calm` after a move of its own, and takes each last step with `arrive`, which must end on the stop's screen.
void walk(Driver& app, const Tap& tap, const std::function<void()>& calm,
          const std::function<void(const Stop&, const QString& lastStep)>& arrive);
