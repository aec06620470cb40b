/*
 * Turns presses, moves and releases into changes to the drawing, the pen and the instruments. A
 * press first ends the gesture before it and may then set a new state, and move() passes later
 * points on by that state until release() returns to idle. A stroke ends with its gesture, while a
 * text box outlives it and closes at a later press.
 */
#include "drawing/Gestures.h"

#include <QLineF>
#include <QtDebug>

#include <cmath>

void Gestures::pressPaper(QPointF point)
{
    release();
    const PressHandler handler = m_isTextMode ? m_textModePress : PressHandler::startDrawing;
    if (handler == PressHandler::startDrawing)
        startDrawing(point);
    else if (handler == PressHandler::addtextfield)
        addtextfield(point);
}

void Gestures::pressGrip(Grip grip)
{
    release();
    // The slider alone leaves a text box open.
    if (grip != Grip::scroller)
        m_drawing.finish();
    m_state = State::dragging;
    m_grip = grip;
    if (grip == Grip::compassdraw)
        startArc();
}

void Gestures::pressControl()
{
    release();
    m_drawing.finish();
}

void Gestures::move(QPointF point)
{
    switch (m_state) {
    case State::idle:
        return;
    case State::freehand:
        return m_drawing.lineTo(point);
    case State::straight:
        return m_drawing.setSegment(m_start, point);
    case State::dragging:
        return drag(point);
    }
}

void Gestures::release()
{
    // After the slider is let go, a press on the paper in text mode adds a text box again,
    // whatever an open fan had set.
    if (isDraggingGrip() && m_grip == Grip::scroller)
        m_textModePress = PressHandler::addtextfield;
    if (!m_drawing.isNoteOpen())
        m_drawing.finish();
    m_state = State::idle;
}

void Gestures::setTextMode(bool on)
{
    m_isTextMode = on;
    m_textModePress = PressHandler::addtextfield;
}

void Gestures::startDrawing(QPointF point)
{
    m_start = point;
    if (pen.pentype == Pen::Type::straight) {
        m_state = State::straight;
        return openStroke({});
    }

    // The short first line leaves a dot where the pointer never moves.
    m_state = State::freehand;
    // lineTo() extends the last line, so a line with just the pressed point follows the dot.
    openStroke({QPolygonF({point, point + QPointF(0.2, 0.2)}), QPolygonF(QList{point})});
}

void Gestures::addtextfield(QPointF point)
{
    if (m_drawing.isNoteOpen())
        return m_drawing.finish();
    // A press at (200, 100) gives a box from (60, 80) to (360, 200).
    m_drawing.open(Note{.box = QRectF(point - QPointF(140, 20), QSizeF(300, 120)),
                        .size = pen.sliderValue,
                        .colour = pen.selectedColor});
}

void Gestures::startArc()
{
    constexpr QPointF across(5, 0);
    constexpr QPointF down(0, 5);

    Compass& compass = instruments.compass;
    compass.wasDragged = true;
    const QLineF arm(compass.pivot, compass.hinge);
    qDebug() << arm.length() << std::atan2(arm.dy(), arm.dx());
    // The first two lines are a cross, 10 long each way, that marks the pivot. The pencil's line
    // comes last because lineTo() carries on the last one.
    openStroke({QPolygonF({compass.pivot - across, compass.pivot + across}),
                QPolygonF({compass.pivot - down, compass.pivot + down}), QPolygonF(QList{compass.pencil})});
}

void Gestures::openStroke(QList<QPolygonF> lines)
{
    m_drawing.open(Stroke{std::move(lines), pen.lineThickness, pen.selectedColor, pen.lineAlpha});
}

void Gestures::drag(QPointF point)
{
    auto& [protractor, ruler, compass] = instruments;
    switch (m_grip) {
    case Grip::protractormove:
        return protractor.moveHandleTo(point);
    case Grip::protractorrotate:
        return protractor.turnTowards(point, -10);
    case Grip::protractorrotate2:
        return protractor.turnTowards(point, 190);
    case Grip::rulermove:
        return ruler.moveHandleTo(point);
    case Grip::rulerrotate:
        return ruler.turnTowards(point, -10);
    case Grip::compassmove:
        return compass.moveTo(point);
    case Grip::moved:
        return compass.openTo(point);
    case Grip::compassdraw:
        // The compass turns first, as the arc follows the pencil's new place and not the pointer.
        compass.turnTowards(point);
        return m_drawing.lineTo(compass.pencil);
    case Grip::scroller:
        return scrollermove(point.x());
    }
}

void Gestures::scrollermove(double x)
{
    constexpr double leftmost = 23;
    constexpr double trackStart = 35;
    constexpr double rightmost = 435;

    if (x < leftmost || x > rightmost)
        return;
    // At x = 195 the value is (195 - 35) / 8 = 20. Left of 35 it is negative, down to -1.5 at 23,
    // where the cast gives a thickness of -1, drawn as the thinnest line.
    pen.sliderValue = (x - trackStart) / Pen::knobTravelPerUnit;
    pen.lineThickness = int(pen.sliderValue);
}
