#pragma once

#include "platform/Callback.h"

#include <QColor>
#include <QPolygonF>

#include <variant>
#include <vector>

/// What one press of a pen leaves. Its lines are painted as one path, so a translucent stroke is even.
struct Stroke {
    QList<QPolygonF> lines;
    /// Zero or less is the thinnest line.
    int width;
    QColor colour;
    double alpha;

    /// All that a line of this stroke through the points can touch.
    QRectF reach(const QPolygonF& points) const;
};

/// A text box.
struct Note {
    QRectF box;
    double size;
    QColor colour;
    QString text;
};

using BoardItem = std::variant<Stroke, Note>;

QRectF boundsOf(const BoardItem& item);

/// The items on the board, oldest first. Only the newest can be open, that is, still being drawn or typed.
class Drawing {
public:
    struct Observer {
        Step opened;
        /// The open stroke has changed within the area.
        Callback<const QRectF&> redrawn;
        Step finished;
        /// The newest items have gone from the area.
        Callback<const QRectF&> removed;
    };

    void setObserver(Observer observer) { m_observer = std::move(observer); }

    const std::vector<BoardItem>& items() const { return m_items; }
    int countsymbol1() const { return int(m_items.size()); }
    int finishedCount() const { return countsymbol1() - (m_isOpen ? 1 : 0); }
    bool isNoteOpen() const { return m_isOpen && std::holds_alternative<Note>(m_items.back()); }

    void open(BoardItem item);
    /// Carries the open stroke's last line on to the point.
    void lineTo(QPointF point);
    /// Makes the open stroke this one segment.
    void setSegment(QPointF from, QPointF to);
    void setNoteText(const QString& text);
    void finish();

    void removeNewest() { keepOldest(countsymbol1() - 1); }
    void clear() { keepOldest(0); }

private:
    void keepOldest(int count);

    std::vector<BoardItem> m_items;
    bool m_isOpen = false;
    Observer m_observer;
};
