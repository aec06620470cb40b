#pragma once

#include "platform/Callback.h"

#include <QObject>
#include <QPointF>

class Item;
class QQuickItem;

/// Follows the mouse or the first finger over the whole window, whatever lies under it and also outside.
/// Positions are in display coordinates. Its handlers run before the item under the pointer hears anything.
class Pointer : public QObject {
public:
    explicit Pointer(QQuickItem* stage);

    QPointF position() const { return m_position; }
    /// Whether the pointer is within the item's outline, whatever may cover it.
    bool isOver(const Item& item) const;

    void onMove(Callback<QPointF> handler) { m_moved = std::move(handler); }
    void onRelease(Callback<QPointF> handler) { m_released = std::move(handler); }

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    QQuickItem* m_stage;
    QPointF m_position;
    Callback<QPointF> m_moved;
    Callback<QPointF> m_released;
};
