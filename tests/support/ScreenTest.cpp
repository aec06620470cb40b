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

void ScreenTest::awaitRequests(const std::string& path, int count)
{
    app.waitUntil([&] { return service.count(path) >= count; });
}
