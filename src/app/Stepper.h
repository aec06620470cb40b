#pragma once

#include "platform/Items.h"

/// A two-digit part of a date that steps up and down and wraps at both ends.
struct Stepper {
    int lowest;
    int highest;

    /// The text as it stands when its digits make a value within the range; else the lowest, in two digits.
    QString kept(const QString& text) const;
    QString stepped(const QString& text, int step) const;

    /// Arms the buttons `stem`down and `stem`up of a dialog to step one of its texts.
    void arm(const Panel& dialog, const QString& stem, const QString& textName) const;
};

inline constexpr Stepper dayStepper{1, 31};
inline constexpr Stepper monthStepper{1, 12};
