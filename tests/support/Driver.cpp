#include "support/Driver.h"

#include "app/AppController.h"
#include "platform/Process.h"
#include "platform/WebView.h"
#include "screens/Screens.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>
// Qt's private headers use `emit`, which the build leaves out of the language; Qt defines it as nothing.
#define emit
#include <QtQml/private/qabstractanimationjob_p.h>
#undef emit
#include <qpa/qplatformwindow.h>

#include <algorithm>

namespace {

constexpr Duration frame = 16ms;
constexpr auto patience = 30s;
constexpr int pollRoundsToSettle = 3;
constexpr int framesForAShot = 2;

double opacityOnDisplay(const QQuickItem* item)
{
    return item ? item->opacity() * opacityOnDisplay(item->parentItem()) : 1;
}

/// Stands in for the user at the file dialog, who cancels when there is nothing to choose.
PictureChoice newestPictureIn(const QDir& folder)
{
    const auto files = folder.entryInfoList({"*.jpg", "*.jpeg", "*.png"}, QDir::Files, QDir::Time);
    if (files.isEmpty())
        return {PictureChoice::Outcome::cancelled};
    return {PictureChoice::Outcome::chosen, files.first().filePath()};
}

/// Whether a web page is loading below the item. The page runs on its own time, and gets on the display only
/// through frames of the window.
bool isLoadingPage(const QQuickItem* item)
{
    if (item->property("loading").toBool() && item->findChild<WebView*>({}, Qt::FindDirectChildrenOnly))
        return true;
    return std::ranges::any_of(item->childItems(), isLoadingPage);
}

/// How many of Qt Quick's animations at or below the object go on for ever while they run: animations that
/// loop for ever, and timers that repeat.
int endlessAnimationsIn(const QObject* object)
{
    int endless = 0;
    if (object->property("running").toBool()) {
        if (object->inherits("QQuickAbstractAnimation"))
            endless += object->property("loops").toInt() < 0; // Animation.Infinite
        else if (object->inherits("QQmlTimer"))
            endless += object->property("repeat").toBool();
    }
    // A web page's own objects come from an engine of its own, some without the type information that the
    // sanitizers check a call against, and none of them is one of Qt Quick's animations.
    const auto* item = qobject_cast<const QQuickItem*>(object);
    if (item && item->findChild<WebView*>({}, Qt::FindDirectChildrenOnly))
        return endless;
    for (const QObject* child : object->children()) {
        if (!child->isQuickItemType())
            endless += endlessAnimationsIn(child);
    }
    if (item) {
        for (const QQuickItem* child : item->childItems())
            endless += endlessAnimationsIn(child);
    }
    return endless;
}

} // namespace

/// Runs Qt Quick's own animations (a flick, a QML animation or timer) on the manual clock. They run on the
/// animation driver of the thread, and the offscreen window has none of its own: the stand-in runs them on
/// the wall clock, on a timer of the event loop, so that they would move on wherever events run, in a shot, a
/// get, a wait for a reply. One endless animation of its own keeps it running: were only pauses left, such as
/// a QML timer's, the animation system would time them on the wall clock too. There is one for the process,
/// from the first driver on the manual clock on, as the animation system's time must never go back: it would
/// drop the first frame of a later driver's animations. A process that drives the app on the real clock (the
/// bench) makes none.
class Driver::AnimationClock : public QAnimationDriver {
public:
    /// Kept to the end of the process: taken down with the application, it would hand what still runs to the
    /// stand-in, whose timer cannot start then.
    static AnimationClock& forTheProcess()
    {
        // And the window's requests for a frame come at the next run of events, not a few milliseconds of the
        // wall clock later, so that the driver knows at once whether a frame is due. Qt reads this at the
        // process's first request, which comes after the first driver is made.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        static auto* const clock = new AnimationClock;
        return *clock;
    }

    AnimationClock()
    {
        install();
        m_keepRunning.start();
    }

    void advance(Duration time)
    {
        m_now += time;
        QAnimationDriver::advance();
    }

    /// How many of Qt Quick's animations run.
    static int running() { return QQmlAnimationTimer::instance()->runningAnimationCount(); }

    qint64 elapsed() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_now - m_startedAt).count();
    }

private:
    class Endless : public QAbstractAnimation {
    public:
        int duration() const override { return -1; }

    private:
        void updateCurrentTime(int /*now*/) override {}
    };

    void start() override
    {
        m_startedAt = m_now;
        QAnimationDriver::start();
    }

    Duration m_now = 0s;
    Duration m_startedAt = 0s;
    Endless m_keepRunning;
};

/// Holds back the window's requests for a frame, but for those that the driver makes itself and those of a
/// page that loads.
class Driver::FrameGate : public QObject {
public:
    void draw(QQuickWindow& window)
    {
        QEvent nextFrame(QEvent::UpdateRequest);
        m_drawing = true;
        m_asked = false;
        QCoreApplication::sendEvent(&window, &nextFrame);
        m_drawing = false;
    }

    int heldBack() const { return m_heldBack; }
    /// Whether the window has asked for a frame since the last one drawn.
    bool isAsked() const { return m_asked; }

private:
    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || m_drawing ||
            isLoadingPage(static_cast<QQuickWindow*>(window)->contentItem()))
            return false;
        ++m_heldBack;
        m_asked = true;
        return true;
    }

    bool m_drawing = false;
    int m_heldBack = 0;
    bool m_asked = false;
};

void Driver::prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    prepareProcess();
}

Driver::Driver(const QUrl& serviceAddress, const QString& dataFolder, Clock clock)
    : m_device{
          .privateStorage = dataFolder,
          .gallery = dataFolder,
          .openInBrowser = [this](const QUrl& address) { m_browsed += address; },
          .random = QRandomGenerator::securelySeeded(),
          .browseGallery = [dataFolder](QQuickItem*, auto answer) { answer(newestPictureIn(dataFolder)); },
          .takePhoto = [](QQuickItem*, auto answer) { answer({PictureChoice::Outcome::failed}); }},
      m_animationClock(clock == Clock::manual ? &AnimationClock::forTheProcess() : nullptr),
      m_app(std::make_unique<AppController>(Settings{serviceAddress, CONTACT_ADDRESS}, m_device, clock)),
      m_frameGate(std::make_unique<FrameGate>())
{
    addAllScreens(*m_app);
    m_app->start();

    QQuickWindow& window = m_app->display().window();
    if (clock == Clock::manual)
        window.installEventFilter(m_frameGate.get());
    window.resize(int(displaySize), int(displaySize));
    window.requestActivate();
    waitUntil([&] { return window.isActive() && window.isExposed(); });
}

Driver::~Driver() = default;

void Driver::press(const QString& path)
{
    const QPointF centre = centreOf(path);
    down(centre);
    up(centre);
}

void Driver::type(const QString& path, const QString& text)
{
    const auto hasFocus = [&] {
        const QQuickItem* focused = m_app->display().window().activeFocusItem();
        return focused && (focused == &item(path) || item(path).isAncestorOf(focused));
    };
    if (!hasFocus())
        press(path);
    if (!hasFocus())
        return; // covered, or no field: the keys would go nowhere

    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    for (const char32_t character : text.toUcs4())
        key(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, &m_app->display().window(), key, text, modifiers);
    deliverEvents();
}

void Driver::down(QPointF position)
{
    drawAskedFrame();
    m_buttons = Qt::LeftButton;
    sendPointer(QEvent::MouseButtonPress, position);
}

void Driver::move(QPointF position)
{
    sendPointer(QEvent::MouseMove, position);
}

void Driver::up(QPointF position)
{
    m_buttons = Qt::NoButton;
    sendPointer(QEvent::MouseButtonRelease, position);
}

QPointF Driver::centreOf(const QString& path)
{
    if (!get(path).inview)
        throw Error(path + " is not in view");
    return item(path).mapToItem(&stage(), QPointF(item(path).width(), item(path).height()) / 2);
}

void Driver::advance(Duration time)
{
    const Animator& animator = m_app->display().animator();
    deliverEvents();
    while (time > 0s) {
        // Frames end where transitions do, so that a chain of them keeps exact time. Qt Quick's animations
        // take whole steps as well as frames; were they to be run a frame at a time, a reply that came in
        // while the spinner turns would start what follows it at a point of the wall clock's choosing.
        const auto untilNextEnd = animator.untilNextEnd();
        const Duration next = untilNextEnd ? std::min({time, frame, *untilNextEnd}) : time;
        step(next);
        time -= next;
    }
}

void Driver::awaitReplies()
{
    waitUntil([this] { return !m_app->activity().isBusy(); });
}

void Driver::settle()
{
    Animator& animator = m_app->display().animator();
    const Activity& activity = m_app->activity();
    const long lastPollRound = activity.pollRoundsEnded() + pollRoundsToSettle;

    waitUntil([&] {
        for (bool animating = isAnimating(); !activity.isBusy() && (animator.isBusy() || animating);
             animating = isAnimating()) {
            // A frame at a time while an animation runs, as on the display; straight to the next end of a
            // transition otherwise.
            const auto untilNextEnd = animator.untilNextEnd();
            Duration next = animating ? frame : *untilNextEnd;
            if (untilNextEnd)
                next = std::min(next, *untilNextEnd);
            step(next);
        }
        return !activity.isBusy() && (!activity.isPolling() || activity.pollRoundsEnded() >= lastPollRound);
    });
}

int Driver::screen() const
{
    return int(m_app->screen());
}

bool Driver::isBlocked() const
{
    return m_app->overlay().isBlocking();
}

QString Driver::focus() const
{
    QStringList names;
    const QQuickItem* focused = m_app->display().window().activeFocusItem();
    if (!focused || !stage().isAncestorOf(focused))
        return {};
    for (const QQuickItem* item = focused; item != &stage(); item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join('.');
}

Driver::ItemState Driver::get(const QString& path)
{
    drawAskedFrame();
    const QQuickItem& found = item(path);
    const QVariant picture = found.property("picture");
    return {.text = found.property("text").toString(),
            .x = found.x(),
            .y = found.y(),
            .width = found.width(),
            .height = found.height(),
            .rotation = found.rotation(),
            .alpha = found.opacity(),
            .picture = picture.isValid() ? picture.toInt() : 1,
            .visible = found.isVisible(),
            .inview = found.isVisible() && opacityOnDisplay(&found) > 0 && isCentredOnDisplay(found)};
}

bool Driver::isCentredOnDisplay(const QQuickItem& item) const
{
    return stage().contains(item.mapToItem(&stage(), QPointF(item.width(), item.height()) / 2));
}

QImage Driver::shot()
{
    // A panel that slides as one picture gets its picture in the frame that first shows it, which shows there
    // what the window drew before; the window asks for the next frame, which the manual clock holds back.
    // And what waits for a still frame (taking that picture apart, letting go of the screen left) runs
    // after one. So the shot draws the frames that the window asks for, up to the one after this one, as the
    // display would, and only those: a frame drawn again over itself darkens once more a column that an
    // edge covers only in part. For the same reason it is taken from the display as drawn, not by the
    // window's own grab, which draws the whole window once more.
    deliverEvents();
    for (int frames = 0; frames < framesForAShot; ++frames) {
        drawAskedFrame();
        deliverEvents();
    }
    QQuickWindow& window = m_app->display().window();
    return window.screen()->grabWindow(window.winId()).toImage();
}

bool Driver::has(const QString& path) const
{
    return findItem(&stage(), path) != nullptr;
}

QQuickItem& Driver::item(const QString& path)
{
    QQuickItem* found = findItem(&stage(), path);
    if (!found)
        throw Error("there is no " + path);
    return *found;
}

QQuickItem& Driver::stage() const
{
    return *m_app->display().stage().quickItem();
}

void Driver::sendPointer(QEvent::Type type, QPointF position)
{
    QQuickWindow& window = m_app->display().window();
    const QPointF inWindow = stage().mapToScene(position);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Each a frame after the one before. The pointer's speed, which a flick takes, counts only events later
    // than the pointer's last, and the pointer outlives the driver, so the time goes on from the last driver.
    static ulong lastTimestamp = 0;
    lastTimestamp += ulong(frame / 1ms);
    QMouseEvent event(type, inWindow, inWindow, window.mapToGlobal(inWindow), button, m_buttons,
                      Qt::NoModifier);
    event.setTimestamp(lastTimestamp);
    QCoreApplication::sendEvent(&window, &event);
    deliverEvents();
}

void Driver::deliverEvents()
{
    do {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (m_app->isMoving());
}

void Driver::step(Duration time)
{
    m_app->display().animator().advance(time);
    if (m_animationClock)
        m_animationClock->advance(time);
    deliverEvents();
}

bool Driver::isAnimating() const
{
    if (!m_animationClock)
        return false;
    const int running = m_animationClock->running();
    return running > 0 && running > endlessAnimationsIn(m_app->display().window().contentItem());
}

void Driver::drawAskedFrame()
{
    if (!m_animationClock) {
        drawFrame();
        return;
    }
    // A request on its way comes at the next run of events.
    const QPlatformWindow* const platform = m_app->display().window().handle();
    while (platform && platform->hasPendingUpdateRequest())
        QCoreApplication::processEvents();
    if (m_frameGate->isAsked())
        drawFrame();
}

void Driver::drawFrame()
{
    m_frameGate->draw(m_app->display().window());
}

int Driver::framesAskedFor() const
{
    return m_frameGate->heldBack();
}

void Driver::waitUntil(const std::function<bool()>& isDone)
{
    QTimer wakeUp;
    wakeUp.start(10ms);
    const QDeadlineTimer deadline(patience);
    for (deliverEvents(); !isDone(); deliverEvents()) {
        if (deadline.hasExpired())
            throw Error("the app is still waiting");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
