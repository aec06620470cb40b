/*
 * Watches the events of the stage's window through an event filter, keeps the latest pointer
 * position in the stage's coordinates, and passes moves and releases on to one handler each. The
 * stage must already be in a window when the Pointer is made.
 */
#include "platform/Pointer.h"

#include "platform/Items.h"

#include <QQuickItem>
#include <QQuickWindow>

Pointer::Pointer(QQuickItem* stage) : m_stage(stage)
{
    stage->window()->installEventFilter(this);
}

bool Pointer::isOver(const Item& item) const
{
    return item.quickItem()->contains(item.quickItem()->mapFromItem(m_stage, m_position));
}

bool Pointer::eventFilter(QObject*, QEvent* event)
{
    if (!event->isPointerEvent())
        return false;

    // An event without points leaves the last known position standing, and that is what the
    // handlers then get.
    if (const auto& points = static_cast<QPointerEvent*>(event)->points(); !points.isEmpty())
        m_position = m_stage->mapFromScene(points.first().position());

    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        m_moved(m_position);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_released(m_position);
        break;
    default:
        break;
    }
    return false;
}
