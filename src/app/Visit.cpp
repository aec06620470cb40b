#include "app/Visit.h"

#include "platform/DisplayWindow.h"
#include "platform/WebView.h"

#include <QQuickItem>

namespace {

QQuickItem* itemProperty(const QObject& object, const char* name)
{
    return object.property(name).value<QQuickItem*>();
}

} // namespace

Visit::Visit(DisplayWindow& display, const QUrl& layout, const QVariantMap& properties)
    : m_display(display), m_layout(display.build(layout, properties)), m_pointer(display.stage().quickItem())
{
    const QQuickItem& stage = *display.stage().quickItem();
    m_layout->setParentItem(itemProperty(stage, "belowOverlay"));
    itemProperty(*m_layout, "dialogLayer")->setParentItem(itemProperty(stage, "aboveOverlay"));
}

Visit::~Visit()
{
    m_display.animator().dropEndSteps();
    // No handler of the layout runs again. Taking it off the stage moves the focus and ends presses, which no
    // handler of what stays should hear of either.
    Item(m_layout.get(), m_display.animator()).lock();
    m_display.stage().lock();
    itemProperty(*m_layout, "dialogLayer")->setParentItem(m_layout.get());
    // A web page would go on loading out of view, and keep the app busy.
    qDeleteAll(m_layout->findChildren<WebView*>());
    m_display.setAside(std::move(m_layout));
    m_display.stage().unlock();
}

Step Visit::whileOpen(Step step)
{
    return [visit = QPointer(this), step] {
        if (visit)
            step();
    };
}
