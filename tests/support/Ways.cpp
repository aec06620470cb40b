/*
 * Walks the app from sign-in to a group's menu. The caller supplies the tap, which must wait until
 * the screen has settled, because the item texts are read straight afterwards.
 */
#include "support/Ways.h"

#include "platform/Items.h"

void signIn(Driver& app, const Tap& tap)
{
    app.type("loginmovie.logincentreid", "DEMO");
    app.type("loginmovie.loginuserid", "TEACHER");
    app.type("loginmovie.loginpassword", "1234");
    tap("loginmovie.loginbutton");
}

QString findGroup(Driver& app, const Tap& tap, const QString& subject, const QString& className)
{
    if (subject == "TUTOR")
        return "tutor1.tutor";

    // The group must exist: without a match, the search keeps turning pages of five slots.
    for (;; tap("forward.forwardbutton")) {
        for (int number = 1; number <= 5; ++number) {
            const QString slot = numbered("subject", number);
            if (app.get(slot + ".subjectname").text == subject &&
                app.get(slot + ".classname").text == className)
                return slot + ".subject";
        }
    }
}

void chooseGroup(Driver& app, const Tap& tap, const QString& subject, const QString& className)
{
    tap(findGroup(app, tap, subject, className));
}
