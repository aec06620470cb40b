#pragma once

#include "platform/Pointer.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class DisplayWindow;

/// One stay on a screen. It owns the screen's freshly built layout, and with that every handler on it.
/// End steps and awaited replies end with it too, and the layout's handlers are locked as it is set aside, so
/// nothing of a screen outlives its being in view.
class Visit : public QObject {
public:
    Visit(DisplayWindow& display, const QUrl& layout, const QVariantMap& properties);
    ~Visit() override;

    Pointer& pointer() { return m_pointer; }
    /// The root of the layout.
    QQuickItem* layout() const { return m_layout.get(); }

    /// The step, made to do nothing once the visit has ended.
    Step whileOpen(Step step);

private:
    DisplayWindow& m_display;
    std::unique_ptr<QQuickItem> m_layout;
    Pointer m_pointer;
};
