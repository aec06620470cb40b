/*
 * Loads a web page into a frame item and learns how that went from two signals of the page,
 * "painted" and "failed". open() makes the view as a child of the frame, holds an activity token
 * while the page loads, and attaches its handlers before it sets the address, so that they are in
 * place for whatever the load brings. Either signal gives the token up, and so does close().
 */
#include "platform/WebView.h"

#include "platform/DisplayWindow.h"
#include "platform/SignalRelay.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickItem>

#include <unistd.h>

namespace {

/// As it is imported, the engine of Qt 6.4 warns of faults in its own types, which are nothing to us.
std::unique_ptr<QQuickItem> buildPage(DisplayWindow& display)
{
    static QtMessageHandler usual = nullptr;
    // The handler has to be a plain function, so the lambda can capture nothing and reaches the
    // former handler through a static variable.
    usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("QWebEngine") || !text.endsWith("You should not use it as a QML type."))
                usual(type, context, text);
        });
    auto page = display.build(QUrl("qrc:/platform/WebPage.qml"));
    qInstallMessageHandler(usual);
    return page;
}

} // namespace

void WebView::prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    // The engine's sandbox does not start for root, and would end the program.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

WebView* WebView::open(DisplayWindow& display, Activity& activity, const Item& frame, const QUrl& address,
                       Step onError)
{
    auto* view = new WebView(display, frame);
    view->setLoading(activity.begin());
    view->listen([view] { view->setLoading({}); },
                 [view, onError] {
                     view->setLoading({});
                     onError();
                 });
    view->m_page->setProperty("url", address);
    return view;
}

WebView::WebView(DisplayWindow& display, const Item& frame)
    : QObject(frame.quickItem()), m_frame(frame), m_page(buildPage(display))
{
    m_page->setParentItem(frame.quickItem());
    frame.show();
}

WebView::~WebView()
{
    // The page is a member and is destroyed after this body, so its handlers are taken away while
    // the view is still whole.
    listen({}, {});
}

void WebView::close()
{
    m_frame.hide();
    listen({}, {});
    setLoading({});
    // Deletion waits for the event loop, because close() may be called from `onError`, which runs
    // inside this view's own handler.
    deleteLater();
}

void WebView::listen(Step painted, Step failed)
{
    SignalRelay::of(m_page.get(), "painted").setHandler(std::move(painted));
    SignalRelay::of(m_page.get(), "failed").setHandler(std::move(failed));
}

void WebView::setLoading(Activity::Token loading)
{
    m_loading = std::move(loading);
    m_frame.set("loading", m_loading != nullptr);
}
