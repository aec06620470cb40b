#pragma once

#include "support/Driver.h"

#include <functional>

/// Presses an item and waits for all that follows, in whatever way the caller's clock allows.
using Tap = std::function<void(const QString& path)>;

/// On the sign-in screen: signs in as the sample school's TEACHER, whose id is 1.
void signIn(Driver& app, const Tap& tap);
/// On the group list: turns its pages until a group of the sample school, or "TUTOR", is in view, and gives
/// the path of the button that opens its menu.
QString findGroup(Driver& app, const Tap& tap, const QString& subject, const QString& className = {});
/// On the group list: opens the menu of a group of the sample school, or of "TUTOR".
void chooseGroup(Driver& app, const Tap& tap, const QString& subject, const QString& className = {});
