/*
 * Drives the app through one Driver for the screen tests, with the test service behind it. Most
 * steps press an item and settle the app, so the next step finds it at rest. The measuring helpers
 * instead move the clock in small amounts to catch a movement halfway. Positions are read from the
 * Qt Quick items under the display's stage.
 */
#include "support/ScreenTest.h"

#include "app/AppController.h"
#include "platform/Items.h"
#include "support/Ways.h"

#include <QQuickItem>
#include <QQuickWindow>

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
    // Read before settle(), which would let the panel finish its entrance.
    const double x = app.get(panel).x;
    app.settle();
    return x;
}

int ScreenTest::framesShownWhileDimmed(const QString& path)
{
    int shown = 0;
    for (int frames = 0; app.isBlocked(); ++frames) {
        // 1000 frames of 16 ms are 16 seconds on the app's clock.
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

QString plainText(qsizetype length, const QString& words)
{
    // For length 10 and "ab cd", two repeats give 12 characters, the first 6 are kept and " end"
    // makes 10. The length must be at least 4.
    return (words + " ").repeated(length / (words.size() + 1) + 1).left(length - 4) + " end";
}

QRectF ScreenTest::drawnAt(const QString& path)
{
    const QQuickItem* const item = findItem(app.app().display().stage().quickItem(), path);
    if (!item)
        throw Driver::Error(path + " is not there");
    return drawnAt(*item);
}

QRectF ScreenTest::drawnAt(const QQuickItem& item)
{
    return item.mapRectToItem(app.app().display().stage().quickItem(), item.boundingRect());
}

bool ScreenTest::scrollsByKeyboard(const QString& path)
{
    const QQuickItem* const item = findItem(app.app().display().stage().quickItem(), path);
    const QQuickItem* const focused = app.app().display().window().activeFocusItem();
    return item && focused && focused->inherits("QQuickFlickable") && focused->isAncestorOf(item);
}
