#include "drawing/Artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr int millimetre = 4;
constexpr int centimetre = 10 * millimetre;

void setLine(QPainter& painter, const Artwork& art, double width)
{
    painter.setPen(QPen(art.ink, width, Qt::SolidLine, Qt::FlatCap));
}

void drawCentred(QPainter& painter, QPointF centre, const QString& text)
{
    painter.drawText(QRectF(centre, QSizeF()), Qt::AlignCenter | Qt::TextDontClip, text);
}

/// Parallel lines at an angle, one of them through the middle, enough to cover the paper.
void drawParallels(QPainter& painter, const QRectF& paper, double angle, double spacing)
{
    const double reach = std::hypot(paper.width(), paper.height()) / 2;
    painter.save();
    painter.translate(paper.center() + QPointF(0.5, 0.5)); // the middle of a pixel
    painter.rotate(angle);
    for (int line = -int(reach / spacing); line * spacing <= reach; ++line)
        painter.drawLine(QLineF(-reach, line * spacing, reach, line * spacing));
    painter.restore();
}

void drawGrid(QPainter& painter, const Artwork& art, double spacing, double lineWidth)
{
    setLine(painter, art, lineWidth);
    for (const double angle : {0, 90})
        drawParallels(painter, art.shape, angle, spacing);
}

void drawGraph(QPainter& painter, const Artwork& art)
{
    drawGrid(painter, art, 2 * millimetre, 0.35);
    drawGrid(painter, art, centimetre, 1);
}

void drawIsometric(QPainter& painter, const Artwork& art)
{
    for (const double angle : {30, 90, 150})
        drawParallels(painter, art.shape, angle, centimetre * std::numbers::sqrt3 / 2);
}

void drawDots(QPainter& painter, const Artwork& art)
{
    const int count = int(art.shape.height() / centimetre / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(art.ink);
    for (int row = -count; row <= count; ++row) {
        for (int column = -count; column <= count; ++column)
            painter.drawEllipse(art.shape.center() + QPointF(column, row) * centimetre, 1.75, 1.75);
    }
}

/// A circle of five centimetres' radius with a spoke every ten degrees.
void drawPie(QPainter& painter, const Artwork& art)
{
    constexpr double radius = 5 * centimetre;
    painter.translate(art.shape.center());
    for (int degrees = 0; degrees < 360; degrees += 10) {
        setLine(painter, art, degrees % 90 == 0 ? 1.5 : degrees % 30 == 0 ? 1 : 0.4);
        painter.drawLine(QLineF::fromPolar(radius, degrees));
    }
    setLine(painter, art, 2);
    painter.drawEllipse(QPointF(), radius, radius);
}

double tickLength(int graduation)
{
    return graduation % 10 == 0 ? 18 : graduation % 5 == 0 ? 13 : 8;
}

void drawRuler(QPainter& painter, const Artwork& art)
{
    const int millimetres = int(art.shape.width() / centimetre) * 10;
    const double zero = (art.shape.width() - millimetres * millimetre) / 2 + 0.5;

    painter.setBrush(art.fill);
    painter.drawRoundedRect(art.shape, 3, 3);
    for (int graduation = 0; graduation <= millimetres; ++graduation) {
        const double x = zero + graduation * millimetre;
        painter.drawLine(QLineF(x, 0, x, tickLength(graduation)));
        if (graduation % 10 == 0)
            drawCentred(painter, {x, 30}, QString::number(graduation / 10));
    }
}

/// A half circle above the origin with a scale in each direction, and a strip below for the handles.
void drawProtractor(QPainter& painter, const Artwork& art)
{
    const double radius = art.shape.width() / 2;
    QPainterPath outline(art.shape.bottomRight());
    outline.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), 0, 180);
    outline.lineTo(art.shape.bottomLeft());
    outline.closeSubpath();
    painter.setBrush(art.fill);
    painter.drawPath(outline);
    painter.drawLine(QLineF(-radius + 62, 0, radius - 62, 0));
    painter.drawLine(QLineF(0, 8, 0, -radius + 62));

    setLine(painter, art, 0.8);
    painter.rotate(-90);
    for (int degrees = 0; degrees <= 180; ++degrees, painter.rotate(1)) {
        painter.drawLine(QLineF(0, -radius, 0, tickLength(degrees) - radius));
        if (degrees % 10 == 0)
            drawCentred(painter, {0, 27 - radius}, QString::number(degrees));
        if (degrees % 30 == 0)
            drawCentred(painter, {0, 48 - radius}, QString::number(180 - degrees));
    }
}

void drawArm(QPainter& painter, const Artwork& art)
{
    painter.setPen(QPen(art.ink, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(art.shape.topLeft(), art.shape.bottomRight());
}

void drawKnob(QPainter& painter, const Artwork& art)
{
    setLine(painter, art, 1.5);
    painter.setBrush(art.fill);
    painter.drawEllipse(art.shape.adjusted(1, 1, -1, -1));
    drawCentred(painter, art.shape.center(), art.text);
}

void drawStamp(QPainter& painter, const Artwork& art)
{
    setLine(painter, art, 5);
    painter.drawRoundedRect(art.shape.adjusted(3, 3, -3, -3), 10, 10);
    drawCentred(painter, art.shape.center(), art.text);
}

} // namespace

Artwork::Artwork(QQuickItem* parent) : Painted(parent)
{
    connect(this, &Artwork::changed, this, &Artwork::repaint);
}

void Artwork::draw(QPainter& painter) const
{
    painter.translate(boundingRect().center());
    painter.rotate(angle);
    painter.translate(-shape.center());
    painter.setFont(font);
    setLine(painter, *this, 1);

    switch (kind) {
    case Kind::Pie:
        return drawPie(painter, *this);
    case Kind::Squares:
        return drawGrid(painter, *this, centimetre / 2, 1);
    case Kind::Graph:
        return drawGraph(painter, *this);
    case Kind::Isometric:
        return drawIsometric(painter, *this);
    case Kind::Dots:
        return drawDots(painter, *this);
    case Kind::Plain:
        return painter.fillRect(shape, fill);
    case Kind::Ruler:
        return drawRuler(painter, *this);
    case Kind::Protractor:
        return drawProtractor(painter, *this);
    case Kind::Arm:
        return drawArm(painter, *this);
    case Kind::Knob:
        return drawKnob(painter, *this);
    case Kind::Stamp:
        return drawStamp(painter, *this);
    }
}
