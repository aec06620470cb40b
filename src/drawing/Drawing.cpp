/*
 * Keeps the board's items in one list and reports each opening, stroke change, finish and removal
 * to an observer once the list holds the new state. An item is opened, altered in place at the end
 * of the list, then finished, which clears a flag and moves nothing.
 */
#include "drawing/Drawing.h"

#include <QtDebug>

#include <algorithm>

QRectF Stroke::reach(const QPolygonF& points) const
{
    constexpr double softEdge = 2;
    const double margin = std::max(width, 1) / 2.0 + softEdge;
    return points.boundingRect().adjusted(-margin, -margin, margin, margin);
}

QRectF boundsOf(const BoardItem& item)
{
    if (const auto* note = std::get_if<Note>(&item))
        return note->box;

    const auto& stroke = std::get<Stroke>(item);
    QRectF bounds;
    for (const QPolygonF& line : stroke.lines)
        bounds |= stroke.reach(line);
    return bounds;
}

void Drawing::open(BoardItem item)
{
    // Must come before the push: the flag speaks of the last item, so finishing later would pass
    // over the old one.
    finish();
    m_items.push_back(std::move(item));
    m_isOpen = true;
    if (!isNoteOpen())
        qDebug() << countsymbol1();
    m_observer.opened();
}

void Drawing::lineTo(QPointF point)
{
    if (!m_isOpen)
        return;
    auto& stroke = std::get<Stroke>(m_items.back());
    QPolygonF& line = stroke.lines.last();
    line << point;
    // Only the newest segment is reported, so the line needs a point before this call.
    m_observer.redrawn(stroke.reach(line.last(2)));
}

void Drawing::setSegment(QPointF from, QPointF to)
{
    if (!m_isOpen)
        return;
    // The old segment's area is needed too, or its ink would stay on screen.
    const QRectF before = boundsOf(m_items.back());
    std::get<Stroke>(m_items.back()).lines = {QPolygonF({from, to})};
    m_observer.redrawn(before | boundsOf(m_items.back()));
}

void Drawing::setNoteText(const QString& text)
{
    if (isNoteOpen())
        std::get<Note>(m_items.back()).text = text;
}

void Drawing::finish()
{
    if (std::exchange(m_isOpen, false))
        m_observer.finished();
}

void Drawing::keepOldest(int count)
{
    if (m_items.empty())
        return;

    finish();
    QRectF area;
    for (; countsymbol1() > count; m_items.pop_back())
        area |= boundsOf(m_items.back());
    qDebug() << countsymbol1();
    m_observer.removed(area);
}
