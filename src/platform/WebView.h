#pragma once

#include "platform/Activity.h"
#include "platform/Items.h"

#include <QObject>
#include <QUrl>

#include <memory>

class DisplayWindow;

/// A web page that fills an item of a layout, and ends with that item at the latest.
/// The web engine is large, so nothing links it: it is loaded when the first view is made.
class WebView : public QObject {
    Q_OBJECT

public:
    /// Call before the QGuiApplication is made.
    static void prepare();

    /// Shows the frame and starts to load. `onError` runs later, when no page comes or its HTTP status is an
    /// error. The frame owns the view, and has a property `loading` that is true until the page is drawn.
    static WebView* open(DisplayWindow& display, Activity& activity, const Item& frame, const QUrl& address,
                         Step onError);
    ~WebView() override;

    /// Hides the frame and disposes of the view, of which nothing more is heard. `onError` may call this.
    void close();

private:
    WebView(DisplayWindow& display, const Item& frame);
    void listen(Step painted, Step failed);
    void setLoading(Activity::Token loading);

    Item m_frame;
    std::unique_ptr<QQuickItem> m_page;
    Activity::Token m_loading;
};
