#include "support/ScreenTest.h"

#include "platform/Items.h"

void ScreenTest::signIn()
{
    app.type("loginmovie.logincentreid", "DEMO");
    app.type("loginmovie.loginuserid", "TEACHER");
    app.type("loginmovie.loginpassword", "1234");
    tap("loginmovie.loginbutton");
}

void ScreenTest::openGroup(const QString& subject, const QString& className)
{
    signIn();
    if (subject == "TUTOR")
        return tap("tutor1.tutor");

    for (;; tap("forward.forwardbutton")) {
        for (int number = 1; number <= 5; ++number) {
            const QString slot = numbered("subject", number);
            if (text(slot + ".subjectname") == subject && text(slot + ".classname") == className)
                return tap(slot + ".subject");
        }
    }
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
