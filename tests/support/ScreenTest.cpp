#include "support/ScreenTest.h"

#include "app/AppController.h"
#include "platform/Items.h"
#include "support/Ways.h"

#include <QQuickItem>

void ScreenTest::signIn()
{
    ::signIn(app, [this](const QString& path) { tap(path); });
}

void ScreenTest::openGroup(const QString& subject, const QString& className)
{
    signIn();
    chooseGroup(
        app, [this](const QString& path) { tap(path); }, subject, className);
}

void ScreenTest::tap(const QString& path)
{
    app.press(path);
    app.settle();
}

double ScreenTest::entranceAfter(const QString& control, const QString& panel)
{
    app.press(control);
    app.advance(1s);
    app.awaitReplies();
    const double x = app.get(panel).x;
    app.settle();
    return x;
}

int ScreenTest::framesShownWhileDimmed(const QString& path)
{
    int shown = 0;
    for (int frames = 0; app.isBlocked(); ++frames) {
        if (frames == 1000)
            throw Driver::Error("the dimmer stays up");
        app.advance(16ms);
        shown += app.has(path) && inView(path) && app.get(path).alpha > 0.1;
    }
    return shown;
}

void ScreenTest::awaitRequests(const std::string& path, int count)
{
    app.waitUntil([&] { return service.count(path) >= count; });
}

QRectF ScreenTest::drawnAt(const QString& path)
{
    QQuickItem* const display = app.app().display().stage().quickItem();
    const QQuickItem* const item = findItem(display, path);
    if (!item)
        throw Driver::Error(path + " is not there");
    return item->mapRectToItem(display, item->boundingRect());
}
