#pragma once

#include "drawing/Drawing.h"
#include "drawing/Painted.h"

#include <QFont>

/// The finished items of a drawing. They are kept as one bitmap, so a frame costs the same however many
/// there are.
class DryInk : public Painted {
    Q_OBJECT
    Q_PROPERTY(QFont font MEMBER m_font)

public:
    using Painted::Painted;

    void setDrawing(const Drawing& drawing) { m_drawing = &drawing; }
    /// Adds the item that has just been finished.
    void addNewest();
    void redraw(const QRectF& area);
    /// Leaves the items so far out of an area, as if a picture lay on them. An empty area shows them again.
    void cover(const QRectF& area);

    void paint(QPainter* painter) override;

private:
    void draw(QPainter& painter) const override;
    void drawWithin(QPainter& painter, const QRectF& area) const;
    void drawItem(QPainter& painter, const BoardItem& item) const;
    void beginOnBitmap(QPainter& painter);

    const Drawing* m_drawing = nullptr;
    QFont m_font;
    QImage m_bitmap;
    QRectF m_covered;
    int m_coveredCount = 0;
};

/// The stroke being drawn, repainted only where it has grown. It is painted solid and made translucent as a
/// whole, which keeps the highlighter even.
class WetInk : public Painted {
    Q_OBJECT

public:
    using Painted::Painted;

    /// Null hides it. The stroke must stay where it is until then.
    void setStroke(const Stroke* stroke);

private:
    void draw(QPainter& painter) const override;

    const Stroke* m_stroke = nullptr;
};
