#pragma once

#include "support/Driver.h"
#include "support/Printers.h"
#include "support/TestService.h"

/// A plain text of that many characters, with no mark that the service escapes, that ends in "end".
QString plainText(qsizetype length, const QString& words);

/// The whole app on the sign-in screen, before a fresh sample school.
class ScreenTest : public testing::Test {
protected:
    /// Signs in as the sample school's TEACHER, whose id is 1.
    void signIn();
    /// Signs in and opens the menu of a group of the sample school, or of "TUTOR".
    void openGroup(const QString& subject, const QString& className = {});

    /// Presses an item and lets all that follows happen.
    void tap(const QString& path);
    QString text(const QString& path) { return app.get(path).text; }
    bool inView(const QString& path) { return app.get(path).inview; }
    /// The same for a part that is built on first use, which shows nothing before.
    bool shows(const QString& path) { return app.has(path) && inView(path); }
    /// Where an item is drawn on the display, turned and scaled as it is.
    QRectF drawnAt(const QString& path);
    QRectF drawnAt(const QQuickItem& item);
    /// Whether the keyboard is on the scrolling view that holds the item.
    bool scrollsByKeyboard(const QString& path);
    /// Presses a control that sends one panel away, and gives the x at which the next one starts its
    /// entrance, a second later.
    double entranceAfter(const QString& control, const QString& panel);
    /// Moves the clock a frame at a time while the dimmer takes input, and counts the frames in which more
    /// than a trace of the item shows on the display.
    int framesShownWhileDimmed(const QString& path);
    /// Runs events, but not the clock, until the service has had that many requests for the path.
    void awaitRequests(const std::string& path, int count = 1);

    TestService service;
    QTemporaryDir deviceFolder;
    Driver app{service.address(), deviceFolder.path()};
};
