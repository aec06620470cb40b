#pragma once

#include "platform/Animator.h"
#include "platform/Device.h"

#include <QEvent>
#include <QImage>
#include <QPointF>

#include <memory>
#include <stdexcept>

class AppController;
class QQuickItem;

/// Works the real app off screen, through real pointer and key events, on a manual clock.
/// What cannot be done throws a Driver::Error.
class Driver {
public:
    struct Error : std::runtime_error {
        explicit Error(const QString& what) : std::runtime_error(what.toStdString()) {}
    };

    struct ItemState {
        QString text;
        double x;
        double y;
        double width;
        double height;
        double rotation;
        double alpha;
        int picture;
        bool visible;
        bool inview;
    };

    /// Call before the QGuiApplication is made.
    static void prepareEnvironment();

    /// `dataFolder` takes the place of the app's private storage and of the gallery. Browsing the gallery
    /// chooses its newest picture, and there is no camera. On the real clock, transitions run on their own
    /// and only waitUntil() waits for them, and the window draws frames whenever it asks for them. On the
    /// manual clock, the app's transitions and Qt Quick's own animations (a flick, a QML animation or timer)
    /// move only in advance() and settle(), and the driver draws the frames that the window asks for: before
    /// a press and a get(), and in a shot(); and one at drawFrame(). The window's own requests for one are
    /// held back, so that what waits for a frame happens at the same point of every run, but for those of a
    /// web page that loads, which runs on its own time.
    Driver(const QUrl& serviceAddress, const QString& dataFolder, Clock clock = Clock::manual);
    ~Driver();

    void press(const QString& path);
    /// Replaces the field's text, key by key.
    void type(const QString& path, const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

    // The pointer, in display coordinates.
    void down(QPointF position);
    void move(QPointF position);
    void up(QPointF position);
    /// The centre of an item that is in view.
    QPointF centreOf(const QString& path);
    /// Whether the item's centre lies on the display, one of the marks of an item in view.
    bool isCentredOnDisplay(const QQuickItem& item) const;

    /// Moves the clock by exactly that much. Delivers the replies that have arrived, and waits for no other.
    void advance(Duration time);
    /// Waits for every reply, without moving the clock.
    void awaitReplies();
    /// Runs events, but not the clock, until the condition holds.
    void waitUntil(const std::function<bool()>& isDone);
    /// Runs clock and events until nothing that will end is left: no reply awaited, and no transition or
    /// animation but those that go on for ever.
    void settle();

    int screen() const;
    bool isBlocked() const;
    /// The path of the nearest named item that holds the keyboard focus (a field, not the text input inside
    /// it), or nothing where no item has it.
    QString focus() const;
    ItemState get(const QString& path);
    /// Whether the layout has built the item: parts that are built on first use have no items before.
    bool has(const QString& path) const;
    QImage shot();
    /// Lays out what has changed and draws the window, as the display's next refresh would.
    void drawFrame();
    /// How many frames the window has asked for on its own, which the manual clock has held back.
    int framesAskedFor() const;

    AppController& app() { return *m_app; }
    Device& device() { return m_device; }
    /// The addresses that the app has handed to the system's browser.
    const QList<QUrl>& browsed() const { return m_browsed; }

private:
    class FrameGate;
    class AnimationClock;

    QQuickItem& item(const QString& path);
    QQuickItem& stage() const;
    void sendPointer(QEvent::Type type, QPointF position);
    void deliverEvents();
    /// Draws a frame where the window has asked for one, as the display's next refresh would; one in any case
    /// on the real clock.
    void drawAskedFrame();
    /// Moves the clock by one step, for the app's transitions and Qt Quick's animations alike.
    void step(Duration time);
    /// Whether one of Qt Quick's animations runs that will end.
    bool isAnimating() const;

    Device m_device;
    QList<QUrl> m_browsed;
    // Set before the app is made, so that no animation of the app runs on another clock.
    AnimationClock* m_animationClock;
    std::unique_ptr<AppController> m_app;
    std::unique_ptr<FrameGate> m_frameGate;
    Qt::MouseButtons m_buttons;
};
