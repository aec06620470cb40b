#pragma once

#include "drawing/Gestures.h"
#include "platform/Items.h"

/// The board's own controls and sheets slide twice as fast as screens do.
inline constexpr Duration boardSlide = 500ms;

/// Arms a control of the board. Pressing it first finishes an open text box.
void armControl(const Button& control, Gestures& gestures, Step step);
