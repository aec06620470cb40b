/*
 * Moves the flat instruments and the compass to follow the pointer. Each call works from the
 * stored points, and opening or turning the compass sets its hinge halfway between pivot and
 * pencil.
 */
#include "drawing/Instruments.h"

#include <QLineF>
#include <QTransform>
#include <QtMath>

namespace {

/// In radians.
double bearing(QPointF from, QPointF to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x());
}

} // namespace

void FlatInstrument::toggle()
{
    isOut = !isOut;
    if (isOut) {
        origin = home;
        angle = 0;
    } else {
        origin.setX(parkedInstrumentX);
    }
}

void FlatInstrument::moveHandleTo(QPointF pointer)
{
    // The handle turns with the instrument, so its offset is turned before it is taken off. With
    // the ruler at 0 degrees, a pointer at (240, 548.8) puts the origin at (30, 470).
    origin = pointer - QTransform().rotate(angle).map(handle);
}

void FlatInstrument::turnTowards(QPointF pointer, double offset)
{
    angle = qRadiansToDegrees(bearing(origin, pointer)) + offset;
}

void Compass::toggle()
{
    isOut = !isOut;
    if (isOut) {
        *this = {
            .isOut = true, .pivot = {157.6, 407.65}, .hinge = {238.05, 408.65}, .pencil = {318.9, 408.15}};
        return;
    }
    for (QPointF* part : {&pivot, &hinge, &pencil})
        part->setX(parkedInstrumentX);
}

void Compass::moveTo(QPointF pointer)
{
    hinge += pointer - pivot;
    pencil += pointer - pivot;
    // Moves last, as both shifts above are measured from the old pivot.
    pivot = pointer;
    wasDragged = true;
}

void Compass::openTo(QPointF pointer)
{
    pencil = pointer;
    hinge = (pivot + pencil) / 2;
    wasDragged = true;
}

void Compass::turnTowards(QPointF pointer)
{
    const double compassangle = bearing(pivot, pointer);
    // The hinge is halfway, so twice its distance keeps the opening: 40 to the hinge puts the
    // pencil 80 away.
    openTo(pivot +
           2 * QLineF(pivot, hinge).length() * QPointF(std::cos(compassangle), std::sin(compassangle)));
}
