#include "platform/DisplayWindow.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStyleHints>

DisplayWindow::DisplayWindow(const QUrl& window, Clock clock, const std::function<void()>& whileLoading)
    : m_animator(clock), m_engine(std::make_unique<QQmlEngine>())
{
    // A blinking cursor would wake the app twice a second while it waits for the user.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    m_engine->addImportPath("qrc:/");
    // The engine loads layouts on a thread of its own, so the step can run meanwhile.
    m_components[window] =
        std::make_unique<QQmlComponent>(m_engine.get(), window, QQmlComponent::Asynchronous);
    if (whileLoading)
        whileLoading();
    m_window.reset(qobject_cast<QQuickWindow*>(create(window, {})));
    m_stage = m_window->property("stage").value<QQuickItem*>();
}

DisplayWindow::~DisplayWindow() = default;

void DisplayWindow::open()
{
    constexpr int roomForWindowFrame = 48;
    const QSize desktop = m_window->screen()->availableSize();
    const int side = std::min({int(displaySize), desktop.width(), desktop.height() - roomForWindowFrame});
    m_window->resize(side, side);
    m_window->show();
}

std::unique_ptr<QQuickItem> DisplayWindow::build(const QUrl& layout, const QVariantMap& properties)
{
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(create(layout, properties)));
}

Panel DisplayWindow::stage()
{
    return Panel(Item(m_stage, m_animator));
}

QQmlComponent& DisplayWindow::component(const QUrl& url)
{
    auto& component = m_components[url];
    // A layout still loading is asked for again synchronously, which has the engine finish it first.
    if (!component || component->isLoading())
        component = std::make_unique<QQmlComponent>(m_engine.get(), url);

    // A layout that does not compile cannot even be asked to create.
    if (component->isError())
        qFatal("%s", qPrintable(component->errorString()));
    return *component;
}

QObject* DisplayWindow::create(const QUrl& url, const QVariantMap& properties)
{
    QQmlComponent& layout = component(url);
    QObject* object = layout.createWithInitialProperties(properties);
    if (!object)
        qFatal("%s", qPrintable(layout.errorString()));
    return object;
}
