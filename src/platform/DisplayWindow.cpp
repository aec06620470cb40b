#include "platform/DisplayWindow.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStyleHints>

DisplayWindow::DisplayWindow(const QUrl& window, Clock clock, const std::function<void()>& whileLoading)
    : m_animator(clock), m_engine(std::make_unique<QQmlEngine>()), m_windowLayout(window)
{
    // A blinking cursor would wake the app twice a second while it waits for the user.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    m_engine->addImportPath("qrc:/");
    prefetch(window);
    if (whileLoading)
        whileLoading();
}

DisplayWindow::~DisplayWindow() = default;

void DisplayWindow::makeWindow()
{
    m_window.reset(qobject_cast<QQuickWindow*>(create(m_windowLayout, {})));
    m_stage = m_window->property("stage").value<QQuickItem*>();

    m_asideHolder = new QQuickItem(m_window->contentItem());
    m_asideHolder->setVisible(false);
}

QQuickWindow& DisplayWindow::window()
{
    if (!m_window)
        makeWindow();
    return *m_window;
}

void DisplayWindow::open()
{
    constexpr int roomForWindowFrame = 48;
    const QSize desktop = window().screen()->availableSize();
    const int side = std::min({int(displaySize), desktop.width(), desktop.height() - roomForWindowFrame});
    m_window->resize(side, side);
    m_window->show();
}

void DisplayWindow::prefetch(const QUrl& layout)
{
    auto& component = m_components[layout];
    if (!component)
        component = std::make_unique<QQmlComponent>(m_engine.get(), layout, QQmlComponent::Asynchronous);
}

std::unique_ptr<QQuickItem> DisplayWindow::build(const QUrl& layout, const QVariantMap& properties)
{
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(create(layout, properties)));
}

void DisplayWindow::setAside(std::unique_ptr<QQuickItem> layout)
{
    m_setAside.reset();
    // As large as the stage, so that nothing in the layout is laid out again.
    m_asideHolder->setSize(m_stage->size());
    layout->setParentItem(m_asideHolder);
    m_setAside = std::move(layout);
    // The engine then collects the garbage that the layout leaves, which it would otherwise do in the midst
    // of building a later screen.
    afterStillFrame(*m_window, m_animator, m_asideHolder, [this] {
        if (m_setAside) {
            m_setAside.reset();
            m_engine->collectGarbage();
        }
    });
}

Panel DisplayWindow::stage()
{
    window();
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
