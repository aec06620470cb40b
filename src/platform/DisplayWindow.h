#pragma once

#include "platform/Items.h"

#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

/// The window with its stage: builds layouts from QML and hands out handles on what is in them.
class DisplayWindow {
public:
    /// `window` is a QML Window with a property `stage`, the item that all paths start from. `whileLoading`
    /// runs while its layouts load, before the first of them is built.
    DisplayWindow(const QUrl& window, Clock clock, const std::function<void()>& whileLoading = {});
    ~DisplayWindow();

    /// Opens the window, no larger than the desktop.
    void open();

    /// A fresh instance of a layout, not yet on the stage.
    std::unique_ptr<QQuickItem> build(const QUrl& layout, const QVariantMap& properties = {});

    Panel stage();
    Animator& animator() { return m_animator; }
    QQuickWindow& window() { return *m_window; }

private:
    QQmlComponent& component(const QUrl& url);
    QObject* create(const QUrl& url, const QVariantMap& properties);

    Animator m_animator;
    std::unique_ptr<QQmlEngine> m_engine;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> m_components;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_stage;
};
