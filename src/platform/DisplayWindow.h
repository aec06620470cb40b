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
    /// `window` is a QML Window with a property `stage`, the item that all paths start from. Its layouts load
    /// on the engine's thread while `whileLoading` runs; the window is made when it is first needed.
    DisplayWindow(const QUrl& window, Clock clock, const std::function<void()>& whileLoading = {});
    ~DisplayWindow();

    /// Opens the window, no larger than the desktop.
    void open();

    /// Begins loading a layout on the engine's thread, after those asked for before, so that the main thread
    /// can go on meanwhile.
    void prefetch(const QUrl& layout);
    /// A fresh instance of a layout, not yet on the stage.
    std::unique_ptr<QQuickItem> build(const QUrl& layout, const QVariantMap& properties = {});
    /// Takes a layout that has left the stage, keeps it out of view, and takes it apart after the first frame
    /// that is drawn with nothing moving: taking a large layout apart takes a while, and neither the screen
    /// that replaces it nor a frame of its slide should wait for that. A layout set aside before goes at
    /// once.
    void setAside(std::unique_ptr<QQuickItem> layout);

    Panel stage();
    Animator& animator() { return m_animator; }
    QQuickWindow& window();

private:
    void makeWindow();
    QQmlComponent& component(const QUrl& url);
    QObject* create(const QUrl& url, const QVariantMap& properties);

    Animator m_animator;
    std::unique_ptr<QQmlEngine> m_engine;
    std::map<QUrl, std::unique_ptr<QQmlComponent>> m_components;
    QUrl m_windowLayout;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_stage = nullptr;
    /// Beside the stage, hidden: what is set aside is found by no path.
    QQuickItem* m_asideHolder = nullptr;
    std::unique_ptr<QQuickItem> m_setAside;
};
