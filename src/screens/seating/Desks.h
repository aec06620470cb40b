#pragma once

#include "service/Numbers.h"

#include <QPointF>

// What the two plans share without a display. Desks and students are numbered from 1.

/// Every plan has this many desks, and as many places in its list of students, whatever the class.
inline constexpr int deskCount = 33;

/// Where a desk's centre is, and how far it is turned clockwise, in degrees.
struct Placement {
    QPointF position;
    double angle = 0;
};

inline double numberOrZero(QStringView item)
{
    return wholeTextNumber(item).value_or(0);
}
