/*
 * Paints strokes and notes, finished ones into a bitmap and the open stroke straight from its
 * points. A newly finished item is painted on top of the bitmap, while any other change clears an
 * area and draws the items that touch it again. When the size in pixels changes, paint() builds
 * the bitmap anew from the drawing, so it holds nothing that the items and the covered area can't
 * give back.
 */
#include "drawing/Ink.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPen solidPen(const Stroke& stroke)
{
    return {stroke.colour, double(std::max(stroke.width, 0)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void drawStroke(QPainter& painter, const Stroke& stroke)
{
    QPainterPath path;
    for (const QPolygonF& line : stroke.lines)
        path.addPolygon(line);
    painter.setOpacity(stroke.alpha);
    painter.strokePath(path, solidPen(stroke));
    painter.setOpacity(1);
}

void drawNote(QPainter& painter, const Note& note, QFont font)
{
    QTextOption layout(Qt::AlignHCenter);
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    font.setPixelSize(std::max(1, qRound(note.size)));

    painter.save();
    painter.setClipRect(note.box, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(note.colour);
    painter.drawText(note.box, note.text, layout);
    painter.restore();
}

void erase(QPainter& painter, const QRectF& area)
{
    // Painting a transparent colour the usual way would change nothing; this mode replaces the
    // pixels, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

void DryInk::addNewest()
{
    const BoardItem& newest = m_drawing->items().back();
    if (!m_bitmap.isNull()) {
        QPainter painter;
        beginOnBitmap(painter);
        drawItem(painter, newest);
    }
    setVisible(true);
    update(boundsOf(newest).toAlignedRect());
}

void DryInk::redraw(const QRectF& area)
{
    if (m_bitmap.isNull() || area.isEmpty())
        return;

    QPainter painter;
    beginOnBitmap(painter);
    painter.setClipRect(area.toAlignedRect());
    erase(painter, boundingRect());
    // The clip is rounded outwards and may clear a little beyond the area, so items just outside
    // it are drawn again too.
    drawWithin(painter, area.adjusted(-2, -2, 2, 2));
    repaint();
}

void DryInk::cover(const QRectF& area)
{
    const QRectF before = std::exchange(m_covered, area);
    m_coveredCount = area.isEmpty() ? 0 : m_drawing->finishedCount();
    // The old area is included so that items it hid come back.
    redraw(before | area);
}

void DryInk::paint(QPainter* painter)
{
    const QSize pixels = painter->transform().mapRect(boundingRect()).size().toSize();
    if (m_bitmap.size() != pixels) {
        m_bitmap = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_bitmap.fill(Qt::transparent);
        QPainter onBitmap;
        beginOnBitmap(onBitmap);
        draw(onBitmap);
    }
    painter->drawImage(boundingRect(), m_bitmap);
}

void DryInk::draw(QPainter& painter) const
{
    drawWithin(painter, boundingRect());
}

void DryInk::drawWithin(QPainter& painter, const QRectF& area) const
{
    for (int index = 0; index < m_drawing->finishedCount(); ++index) {
        if (const BoardItem& item = m_drawing->items()[index]; boundsOf(item).intersects(area))
            drawItem(painter, item);
        // With a count of 3, items 0 to 2 are wiped from the area, and later ones are drawn over
        // it. A count of 0 never matches.
        if (index + 1 == m_coveredCount)
            erase(painter, m_covered);
    }
}

void DryInk::drawItem(QPainter& painter, const BoardItem& item) const
{
    if (const auto* stroke = std::get_if<Stroke>(&item))
        drawStroke(painter, *stroke);
    else
        drawNote(painter, std::get<Note>(item), m_font);
}

void DryInk::beginOnBitmap(QPainter& painter)
{
    painter.begin(&m_bitmap);
    smooth(painter);
    painter.scale(m_bitmap.width() / width(), m_bitmap.height() / height());
}

void WetInk::setStroke(const Stroke* stroke)
{
    m_stroke = stroke;
    setVisible(stroke != nullptr);
    setOpacity(stroke ? stroke->alpha : 1);
}

void WetInk::draw(QPainter& painter) const
{
    if (!m_stroke)
        return;

    // Ink from a segment outside the clip can reach into it, so the area grows by the stroke's
    // margin.
    const QRectF area = m_stroke->reach(painter.hasClipping() ? painter.clipBoundingRect() : boundingRect());
    QPainterPath nearby;
    for (const QPolygonF& line : m_stroke->lines) {
        for (qsizetype end = 1; end < line.size(); ++end) {
            // A level or upright segment has an empty rectangle, which intersects nothing, hence
            // the widening by 1.
            if (!QRectF(line[end - 1], line[end]).normalized().adjusted(-1, -1, 1, 1).intersects(area))
                continue;
            // A skipped segment leaves a gap, and a line straight to the next one would bridge it
            // with ink.
            if (nearby.isEmpty() || nearby.currentPosition() != line[end - 1])
                nearby.moveTo(line[end - 1]);
            nearby.lineTo(line[end]);
        }
    }
    painter.strokePath(nearby, solidPen(*m_stroke));
}
