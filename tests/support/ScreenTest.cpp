#include "support/ScreenTest.h"

#include "support/Ways.h"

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

void ScreenTest::awaitRequests(const std::string& path, int count)
{
    app.waitUntil([&] { return service.count(path) >= count; });
}
