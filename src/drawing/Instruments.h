#pragma once

#include <QPointF>

// The geometry of the ruler, the protractor and the compass, in the board's coordinates.
// Angles are in degrees, clockwise on screen.

/// The x of an instrument that has been put away.
inline constexpr double parkedInstrumentX = 1000;

/// The ruler or the protractor: a picture that is moved by a handle and turns about its origin.
struct FlatInstrument {
    QPointF home;
    /// Where its move handle is, in its own coordinates.
    QPointF handle;

    bool isOut = false;
    QPointF origin{parkedInstrumentX, home.y()};
    double angle = 0;

    void toggle();
    void moveHandleTo(QPointF pointer);
    /// Turns it to the pointer's bearing from the origin, plus the offset.
    void turnTowards(QPointF pointer, double offset);
};

struct Compass {
    bool isOut = false;
    /// Until its first drag the compass shows a picture of its arm, and from then on a line.
    bool wasDragged = false;
    QPointF pivot{parkedInstrumentX, 0};
    QPointF hinge = pivot;
    QPointF pencil = pivot;

    void toggle();
    void moveTo(QPointF pointer);
    void openTo(QPointF pointer);
    void turnTowards(QPointF pointer);
};

struct Instruments {
    FlatInstrument protractor{.home = {238, 297}, .handle = {0, 37}};
    FlatInstrument ruler{.home = {30, 470}, .handle = {210, 78.8}};
    Compass compass;
};
