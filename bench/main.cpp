// How fast the app is, off screen with the software renderer: each figure beside its goal, and exit status 1
// when one is missed. Not a test: it needs a quiet machine, and takes a few minutes.

#include "HeldService.h"
#include "Tour.h"

#include "app/AppController.h"
#include "service/Form.h"
#include "platform/Http.h"
#include "platform/Process.h"
#include "screens/Screens.h"
#include "support/TlsPeers.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <thread>

namespace {

using Instant = std::chrono::steady_clock::time_point;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Duration frame = 16ms;
constexpr int schoolSize = 2000;
constexpr int smallSchoolSize = 200;
// A start takes some 50 to 80 ms, and this machine's own stalls move it by a quarter either way: the median of 7
// starts put the same app at 1.14 to 1.50 times a bare window, that of 21 at 1.28 to 1.44.
constexpr int startRuns = 21;
constexpr int requestRuns = 25;
constexpr int strokes = 2000;
constexpr int moreTours = 50;
constexpr int measuredTours = 3;
constexpr auto usageTime = 10s;
constexpr int tlsBursts = 7;
constexpr int repeatedHeads = 7;

Instant now()
{
    return std::chrono::steady_clock::now();
}

double msSince(Instant start)
{
    return Milliseconds(now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::ranges::max(values);
}

/// The CPU time of this process, all its threads, in seconds.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// What this process holds in memory now, or with "VmHWM:" the most that it has held.
double residentMegabytes(const std::string& field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

/// The application, which times the event in which the app moves to another screen.
class TimedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    void watch(const AppController* app) { m_app = app; }
    /// The time of the latest move since the last call, or nothing.
    std::optional<double> takeMoveTime() { return std::exchange(m_moveTime, std::nullopt); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_app)
            return QGuiApplication::notify(receiver, event);
        const ScreenId before = m_app->screen();
        const Instant start = now();
        const bool done = QGuiApplication::notify(receiver, event);
        // The innermost event that saw the move is the one that made it.
        if (m_app->screen() != before && m_moveHandled != m_moves) {
            m_moveTime = msSince(start);
            m_moveHandled = m_moves;
        }
        return done;
    }

    /// Call before a move is awaited.
    void expectMove() { ++m_moves; }

private:
    const AppController* m_app = nullptr;
    std::optional<double> m_moveTime;
    long m_moves = 0;
    long m_moveHandled = 0;
};

TimedApplication* timedApplication()
{
    return static_cast<TimedApplication*>(QCoreApplication::instance());
}

struct FrameTime {
    double whole;
    double drawing;
};

/// One frame on the manual clock: the transitions move on, events are delivered and the window is drawn.
FrameTime timedFrame(Driver& app)
{
    const Instant start = now();
    // The driver draws no frame inside the step: the window is drawn once, as the display's refresh would.
    app.advance(frame);
    const Instant drawn = now();
    app.drawFrame();
    return {msSince(start), msSince(drawn)};
}

void runEventsFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// The figures ---------------------------------------------------------------------------------------------

struct Figure {
    std::string name;
    double value;
    double goal;
    std::string unit;
    std::string note;
    /// Whether the goal is a bound that the value must stay under, rather than reach.
    bool strictlyUnder = false;

    bool isMet() const { return strictlyUnder ? value < goal : value <= goal; }
};

void print(const std::vector<Figure>& figures)
{
    const int width = int(std::ranges::max(figures, {}, [](const Figure& figure) { return figure.name.size(); })
                              .name.size());
    std::cout << '\n'
              << std::left << std::setw(width) << "figure" << std::right << std::setw(12) << "value"
              << std::setw(14) << "goal" << "\n";
    for (const Figure& figure : figures) {
        std::cout << std::left << std::setw(width) << figure.name << std::right << std::fixed << std::setprecision(2)
                  << std::setw(9) << figure.value << ' ' << std::left << std::setw(3) << figure.unit << std::right
                  << std::setw(3) << (figure.strictlyUnder ? "<" : "<=") << std::setw(8) << figure.goal << ' '
                  << std::left << std::setw(4) << figure.unit << (figure.isMet() ? "met" : "MISSED");
        if (!figure.note.empty())
            std::cout << "  (" << figure.note << ')';
        std::cout << '\n';
    }
}

// Children: each figure of a whole process is measured in one of its own --------------------------------------

/// Opens a bare Qt Quick window, or the app, and says "frame" when the first frame has been drawn.
int showFirstFrame(const QString& kind, int argc, char* argv[])
{
    if (kind == "app")
        prepareProcess();
    const QGuiApplication application(argc, argv);
    const auto sayDrawn = [] {
        std::cout << "frame" << std::endl;
        QCoreApplication::exit(0);
    };

    if (kind == "app") {
        Device device = Device::system();
        AppController app(Settings{QUrl(SERVICE_ADDRESS), CONTACT_ADDRESS}, device, Clock::real);
        addAllScreens(app);
        // The steps of the app's own start: asking for the window before start() would make it before the first
        // screen's layout has begun loading beside it. No frame is drawn before the event loop runs.
        app.start();
        QObject::connect(&app.display().window(), &QQuickWindow::frameSwapped, sayDrawn);
        return QGuiApplication::exec();
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QString("import QtQuick\nWindow { width: %1; height: %1 }").arg(displaySize).toUtf8(), {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, sayDrawn);
    window->show();
    return QGuiApplication::exec();
}

/// The share of a core that the app takes while it waits for the teacher, and while it polls the service.
int measureProcessor(const QUrl& service)
{
    QTemporaryDir deviceFolder;
    Driver app(service, deviceFolder.path(), Clock::real);
    const auto calm = [&] {
        app.waitUntil([&] {
            return !app.app().isMoving() && !app.app().activity().isBusy() &&
                   !app.app().display().animator().isBusy();
        });
    };
    const auto tap = [&](const QString& path) {
        app.press(path);
        calm();
    };
    const auto share = [] {
        runEventsFor(1s);
        const double cpu = cpuSeconds();
        const Instant start = now();
        runEventsFor(usageTime);
        return (cpuSeconds() - cpu) / (msSince(start) / 1000) * 100;
    };

    signIn(app, tap);
    std::cout << "idle " << share() << std::endl;

    chooseGroup(app, tap, "MATHS", "10A");
    tap("classmenu.globalrevision");
    tap("feedbackoption.writtenpad");
    const long rounds = app.app().activity().pollRoundsEnded();
    std::cout << "polling " << share() << std::endl;
    std::cout << "rounds " << app.app().activity().pollRoundsEnded() - rounds << std::endl;
    return EXIT_SUCCESS;
}

/// The memory that the app holds after one tour, and what more it holds after many more.
int measureMemory(const QUrl& service)
{
    QTemporaryDir deviceFolder;
    Driver app(service, deviceFolder.path());
    const auto tap = [&](const QString& path) {
        app.press(path);
        app.settle();
    };
    const auto calm = [&] { app.settle(); };
    const auto arrive = [&](const Stop&, const QString& last) { tap(last); };

    walk(app, tap, calm, arrive);
    const double afterOne = residentMegabytes();
    std::cout << "tour " << afterOne << std::endl;
    for (int round = 0; round < moreTours; ++round)
        walk(app, tap, calm, arrive);
    std::cout << "growth " << residentMegabytes() - afterOne << std::endl;
    return EXIT_SUCCESS;
}

/// An `openssl s_server` on this machine that answers each request with a page of its own and then closes the
/// connection, so that every request opens a new one. Its certificate is trusted through `SSL_CERT_FILE`, added
/// to a copy of the system's store so that the store is as large as a real one.
class TlsServer {
public:
    TlsServer()
    {
        QFile system("/etc/ssl/certs/ca-certificates.crt");
        QFile own(m_certificate.file);
        QFile trusted(m_certificate.folder.filePath("trusted.pem"));
        if (!system.open(QIODevice::ReadOnly) || !own.open(QIODevice::ReadOnly) ||
            !trusted.open(QIODevice::WriteOnly) || trusted.write(system.readAll() + own.readAll()) < 0)
            throw std::runtime_error("no trust store to copy");
        trusted.close();
        qputenv("SSL_CERT_FILE", trusted.fileName().toLocal8Bit());
    }

    ~TlsServer() { qunsetenv("SSL_CERT_FILE"); }

    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    QUrl address() const { return m_server.address(); }

private:
    const Certificate m_certificate{"bench"};
    const OpensslServer m_server{m_certificate, {"-www"}};
};

/// Starts that many requests at once, and gives the longest time that the app's thread went without coming
/// back to its event loop until every one was answered: the gap between two turns of a 1 ms timer.
double longestBlockWhileStarting(Http& http, const QUrl& address, int count)
{
    QEventLoop loop;
    int answered = 0;
    int failed = 0;
    double longest = 0;
    Instant turn = now();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, msSince(turn));
        turn = now();
    });
    ticker.start(1);
    QTimer::singleShot(0, [&] {
        for (int request = 0; request < count; ++request) {
            http.get(address, [&](const std::optional<QByteArray>& reply) {
                failed += !reply;
                if (++answered == count)
                    loop.quit();
            });
        }
    });
    loop.exec();
    longest = std::max(longest, msSince(turn));
    if (failed > 0)
        throw std::runtime_error(std::to_string(failed) + " of the requests to " + address.toString().toStdString() +
                                 " failed");
    return longest;
}

/// The longest block of the app's thread while that many requests start at once over TLS, each on a new
/// connection: the median of some bursts, after one request that has loaded what a first connection loads, as the
/// sign-in has. Also the memory that the first burst added at its peak.
int measureTlsBurst(int count)
{
    const TlsServer server;
    Http http;
    longestBlockWhileStarting(http, server.address(), 1);
    const double before = residentMegabytes();
    std::ofstream("/proc/self/clear_refs") << "5"; // The peak starts again from what is held now.
    std::vector<double> blocks;
    for (int burst = 0; burst < tlsBursts; ++burst) {
        blocks.push_back(longestBlockWhileStarting(http, server.address(), count));
        if (burst == 0)
            std::cout << "memory " << residentMegabytes("VmHWM:") - before << std::endl;
    }
    std::cout << "block " << median(blocks) << std::endl;
    std::cout << "worst " << largest(blocks) << std::endl;
    return EXIT_SUCCESS;
}

/// A server on a thread of its own that answers each request with the same reply and then closes the connection.
class ScriptedServer {
public:
    explicit ScriptedServer(QByteArray reply) : m_reply(std::move(reply))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no server socket");
        m_port = ntohs(address.sin_port);
        m_thread = std::jthread([this] { serve(); });
    }

    ~ScriptedServer()
    {
        shutdown(m_listener, SHUT_RDWR); // ends the accept under way
        m_thread.join();
        close(m_listener);
    }

    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    QUrl address() const { return QUrl(QString("http://127.0.0.1:%1/").arg(m_port)); }

private:
    void serve()
    {
        for (int connection; (connection = accept(m_listener, nullptr, nullptr)) >= 0; close(connection)) {
            std::string request;
            char bytes[4096];
            for (ssize_t read = 0; request.find("\r\n\r\n") == std::string::npos &&
                                   (read = recv(connection, bytes, sizeof bytes, 0)) > 0;)
                request.append(bytes, std::size_t(read));
            for (qsizetype sent = 0, wrote = 0; sent < m_reply.size() && wrote >= 0; sent += wrote)
                wrote = send(connection, m_reply.constData() + sent, std::size_t(m_reply.size() - sent), MSG_NOSIGNAL);
        }
    }

    const QByteArray m_reply;
    const int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_port = 0;
    std::jthread m_thread;
};

/// The longest block of the app's thread while it reads a reply whose head repeats one field as often as the
/// head's 64 KiB hold: the median of some requests, for each of the fields that say how the body comes.
int measureRepeatedHead()
{
    for (const QByteArray line : {"Content-Encoding:\r\n", "Content-Length: 12\r\n"}) {
        const QByteArray status = "HTTP/1.1 200 OK\r\n";
        const QByteArray last = "Content-Length: 12\r\n\r\n";
        const ScriptedServer server(status + line.repeated((64 * 1024 - status.size() - last.size()) / line.size()) +
                                    last + "success=true");
        Http http;
        std::vector<double> blocks;
        for (int request = 0; request < repeatedHeads; ++request)
            blocks.push_back(longestBlockWhileStarting(http, server.address(), 1));
        std::cout << line.first(line.indexOf(':')).toLower().data() << ' ' << median(blocks) << std::endl;
    }
    return EXIT_SUCCESS;
}

/// Runs this program again in a child's part, and gives the numbers that it says, by name.
std::map<std::string, double> runChild(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        throw std::runtime_error("the child that measures " + arguments.join(' ').toStdString() + " failed");

    std::map<std::string, double> said;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2)
            said[words[0].toStdString()] = words[1].toDouble();
    }
    return said;
}

/// From the start of a process to its first frame.
double timeToFirstFrame(const QString& kind)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Instant start = now();
    child.start(QCoreApplication::applicationFilePath(), {"--first-frame", kind});
    if (!child.waitForReadyRead(30000))
        throw std::runtime_error("no first frame from " + kind.toStdString());
    const double time = msSince(start);
    child.waitForFinished();
    return time;
}

// The screens, in this process -------------------------------------------------------------------------------

int itemsBelow(const QQuickItem* item)
{
    int count = 0;
    for (const QQuickItem* child : item->childItems())
        count += 1 + itemsBelow(child);
    return count;
}

struct Visit {
    ScreenId screen;
    /// On the stage, once the screen has been built.
    int items = 0;
    double build = 0;
    std::optional<double> fill;
    /// While the screen before leaves, and while this one comes and fills.
    std::vector<double> frames;
};

void slide(Driver& app, std::vector<double>& frames)
{
    for (int count = 0; app.app().display().animator().isBusy(); ++count) {
        if (count > 1000)
            throw Driver::Error("a slide that never ends");
        frames.push_back(timedFrame(app).whole);
    }
}

/// Takes the last step with every reply kept back until the screen is built and has slid in.
Visit arriveTimed(Driver& app, HeldService& service, const Stop& stop, const QString& last)
{
    Visit visit{stop.screen};
    const Activity& activity = app.app().activity();
    const Animator& animator = app.app().display().animator();
    const auto isThere = [&] { return app.screen() == int(stop.screen); };

    service.shut();
    timedApplication()->expectMove();
    timedApplication()->takeMoveTime();
    app.press(last);
    std::optional<double> drawing;
    // Each turn moves the clock by a frame, or waits for the app's next request and lets it through, so that
    // however busy the machine only a step that goes astray uses up the turns.
    for (int turns = 0; !isThere(); ++turns) {
        if (turns > 1000)
            throw Driver::Error(QString("never reached screen %1").arg(int(stop.screen)));
        // Some presses wait for replies before they move.
        if (!animator.isBusy() && activity.isBusy()) {
            app.waitUntil([&] { return service.waiting() > 0 || !activity.isBusy() || isThere(); });
            // What is waiting once the screen is there is its own request, whose reply is timed below.
            if (!isThere())
                service.releaseWaiting();
            continue;
        }
        const FrameTime time = timedFrame(app);
        if (isThere())
            drawing = time.drawing;
        else
            visit.frames.push_back(time.whole);
    }
    if (!drawing) {
        const Instant start = now();
        app.drawFrame();
        drawing = msSince(start);
    }
    visit.build = timedApplication()->takeMoveTime().value_or(0) + *drawing;
    visit.items = itemsBelow(app.app().display().stage().quickItem());

    slide(app, visit.frames);
    if (activity.isBusy()) {
        app.waitUntil([&] { return service.waiting() > 0 || !activity.isBusy(); });
        const Instant start = now();
        service.open();
        app.waitUntil([&] { return !activity.isBusy(); });
        app.drawFrame();
        visit.fill = msSince(start);
    }
    service.open();
    slide(app, visit.frames);
    app.settle();
    return visit;
}

/// Draws that many strokes on a new mind map, then gives the time of each frame of one more.
std::vector<double> drawOnFullBoard(Driver& app, int count)
{
    const auto tap = [&](const QString& path) {
        app.press(path);
        app.settle();
    };
    app.app().moveTo(ScreenId::subjectlist);
    app.settle();
    chooseGroup(app, tap, "MATHS", "10A");
    tap("classmenu.classrevision");
    tap("revisionmenu.addmindmap");
    tap("mindmapedit.addtolist");

    // The paper is the left half of the board, beside its tools.
    const QPointF corner(0, app.get("img_mc").y);
    QRandomGenerator random(12);
    const auto anywhere = [&] { return corner + QPointF(20 + random.bounded(390), 20 + random.bounded(620)); };
    for (int stroke = 0; stroke < count; ++stroke) {
        app.down(anywhere());
        for (int point = 0; point < 3; ++point)
            app.move(anywhere());
        app.up(anywhere());
    }
    app.get("img_mc." + QString::number(count)); // throws unless every stroke is on the board
    app.drawFrame();

    std::vector<double> frames;
    QPointF point = corner + QPointF(30, 300);
    app.down(point);
    for (int step = 0; step < 120; ++step) {
        point += QPointF(3, step % 40 < 20 ? 6 : -6);
        const Instant start = now();
        app.move(point);
        app.drawFrame();
        frames.push_back(msSince(start));
    }
    app.up(point);
    return frames;
}

// The local service ------------------------------------------------------------------------------------------

double timeRequest(httplib::Client& client, const school::HttpRequest& request)
{
    const std::string target = '/' + request.path + (request.query.empty() ? "" : '?' + request.query);
    const Instant start = now();
    const auto reply =
        request.method == school::Method::get
            ? client.Get(target)
            : client.Post(target, request.body,
                          request.isUpload ? "application/octet-stream" : "application/x-www-form-urlencoded");
    const double time = msSince(start);
    if (!reply)
        throw std::runtime_error("no reply to " + request.path + ": " + httplib::to_string(reply.error()));
    return time;
}

/// Every other path of the service but the polls and the pictures, asked with the variables of the sample
/// teacher's group.
std::vector<school::HttpRequest> requestsOfOtherPaths(const std::map<std::string, school::HttpRequest>& asked)
{
    Form group{{"userid", "1"},          {"idvalue", "1"},    {"subject", "MATHS"}, {"classname", "10A"},
               {"centrevalue", "DEMO"}, {"centreid", "DEMO"}, {"yeargroup", "10"}};
    std::vector<school::HttpRequest> others;
    for (const school::Feature& feature : school::allFeatures()) {
        for (const school::Script& script : feature.scripts) {
            const std::string path(script.path);
            if (script.isPolled || path.starts_with('*') || asked.contains(path))
                continue;
            const std::string variables = group.encode().toStdString();
            others.push_back(script.method == school::Method::get
                                 ? school::HttpRequest{.method = script.method, .path = path, .query = variables}
                                 : school::HttpRequest{.method = script.method, .path = path, .body = variables});
        }
    }
    return others;
}

struct PathTimes {
    double large;
    double small;
    /// Whether the tour asked for it, rather than requestsOfOtherPaths().
    bool toured;
};

/// The median time of each path, in a large and in a small school: first those that the tour asked for, as it
/// asked, then all the others.
std::map<std::string, PathTimes> timeRequests(const std::vector<school::HttpRequest>& asked)
{
    std::map<std::string, school::HttpRequest> byPath;
    for (const auto& request : asked)
        byPath.insert_or_assign(request.path, request);
    std::vector<std::pair<school::HttpRequest, bool>> requests;
    for (const auto& [path, request] : byPath)
        requests.emplace_back(request, true);
    for (const auto& request : requestsOfOtherPaths(byPath))
        requests.emplace_back(request, false);

    const QTemporaryDir largeFolder;
    const QTemporaryDir smallFolder;
    HeldService large(largeFolder.path().toStdString(), schoolSize, 0ms);
    HeldService small(smallFolder.path().toStdString(), smallSchoolSize, 0ms);
    const auto clientOf = [](const HeldService& service) {
        std::string address = service.address();
        address.pop_back(); // the slash
        return std::make_unique<httplib::Client>(address);
    };
    const auto toLarge = clientOf(large);
    const auto toSmall = clientOf(small);

    std::map<std::string, PathTimes> times;
    for (const auto& [request, toured] : requests) {
        std::vector<double> inLarge;
        std::vector<double> inSmall;
        for (int run = 0; run < requestRuns; ++run) {
            inLarge.push_back(timeRequest(*toLarge, request));
            inSmall.push_back(timeRequest(*toSmall, request));
        }
        times[request.path] = {median(inLarge), median(inSmall), toured};
    }
    return times;
}

int measureAll()
{
    const Instant began = now();
    const auto at = [&] { return "[" + std::to_string(int(msSince(began) / 1000)) + " s] "; };
    std::vector<Figure> figures;

    std::cerr << at() << "Starting the app and a bare window, " << startRuns << " times each\n";
    std::vector<double> bare;
    std::vector<double> app;
    for (int run = 0; run < startRuns; ++run) {
        bare.push_back(timeToFirstFrame("bare"));
        app.push_back(timeToFirstFrame("app"));
    }
    figures.push_back({.name = "start to the first frame of sign-in",
                       .value = median(app),
                       .goal = 1.5 * median(bare),
                       .unit = "ms",
                       .note = "1.5 times a bare window's " + std::to_string(int(median(bare))) + " ms"});

    std::cerr << at() << "Touring every screen " << measuredTours << " times in a school of " << schoolSize
              << " students\n";
    std::map<ScreenId, std::vector<Visit>> visits;
    std::vector<school::HttpRequest> asked;
    std::vector<double> boardFrames;
    {
        const QTemporaryDir schoolFolder;
        const QTemporaryDir deviceFolder;
        HeldService service(schoolFolder.path().toStdString(), schoolSize);
        Driver driver(QUrl(QString::fromStdString(service.address())), deviceFolder.path());
        timedApplication()->watch(&driver.app());
        const auto tap = [&](const QString& path) {
            driver.press(path);
            driver.settle();
        };
        for (int round = 0; round < measuredTours; ++round) {
            walk(driver, tap, [&] { driver.settle(); },
                 [&](const Stop& stop, const QString& last) {
                     visits[stop.screen].push_back(arriveTimed(driver, service, stop, last));
                 });
        }
        asked = service.requests();

        std::cerr << at() << "Drawing " << strokes << " strokes\n";
        boardFrames = drawOnFullBoard(driver, strokes);
        timedApplication()->watch(nullptr);
    }

    // Each figure of a screen is the median of its tours, so that one hiccup of a shared machine is no figure.
    struct ScreenFigures {
        ScreenId screen;
        int items;
        double build;
        double fill;
        double medianFrame;
        double worstFrame;
    };
    std::vector<ScreenFigures> screens;
    std::cerr << "\nscreen  items  build ms  fill ms  median frame ms  worst frame ms  (medians of " << measuredTours
              << " tours)\n";
    for (const auto& [screen, ofScreen] : visits) {
        std::vector<double> builds, fills, frames, worstFrames;
        for (const Visit& visit : ofScreen) {
            builds.push_back(visit.build);
            fills.push_back(visit.fill.value_or(0));
            frames.insert(frames.end(), visit.frames.begin(), visit.frames.end());
            worstFrames.push_back(largest(visit.frames));
        }
        const ScreenFigures& row =
            screens.emplace_back(screen, ofScreen.front().items, median(builds), median(fills), median(frames),
                                 median(worstFrames));
        std::cerr << std::fixed << std::setprecision(2) << std::setw(6) << int(screen) << std::setw(7) << row.items
                  << std::setw(10) << row.build
                  << std::setw(9) << row.fill << std::setw(17) << row.medianFrame << std::setw(16) << row.worstFrame
                  << '\n';
    }
    const auto highest = [&](double ScreenFigures::*figure) {
        return *std::ranges::max_element(screens, {}, figure);
    };
    const auto ofScreen = [](const ScreenFigures& row) { return "screen " + std::to_string(int(row.screen)); };
    const ScreenFigures slowestBuild = highest(&ScreenFigures::build);
    const ScreenFigures slowestFill = highest(&ScreenFigures::fill);
    // The heaviest screen is the one of most items.
    const ScreenFigures heaviest = *std::ranges::max_element(screens, {}, &ScreenFigures::items);
    figures.push_back({.name = "building a screen on entry, the slowest of " + std::to_string(screens.size()),
                       .value = slowestBuild.build,
                       .goal = 33,
                       .unit = "ms",
                       .note = ofScreen(slowestBuild)});
    figures.push_back({.name = "filling a screen from a full reply, the slowest",
                       .value = slowestFill.fill,
                       .goal = 33,
                       .unit = "ms",
                       .note = ofScreen(slowestFill)});
    figures.push_back({.name = "a frame while the heaviest screen slides, the worst",
                       .value = heaviest.worstFrame,
                       .goal = 8,
                       .unit = "ms",
                       .note = ofScreen(heaviest) + ", median " + std::to_string(heaviest.medianFrame)});
    figures.push_back({.name = "a frame while drawing on 2,000 strokes, the worst",
                       .value = largest(boardFrames),
                       .goal = 8,
                       .unit = "ms",
                       .note = "median " + std::to_string(median(boardFrames))});

    std::cerr << at() << "Measuring the processor and memory in a process of the app's own\n";
    {
        const QTemporaryDir schoolFolder;
        HeldService service(schoolFolder.path().toStdString(), schoolSize);
        const QString address = QString::fromStdString(service.address());
        auto used = runChild({"--processor", address});
        figures.push_back({.name = "CPU while idle", .value = used["idle"], .goal = 0.5, .unit = "%",
                           .strictlyUnder = true});
        figures.push_back({.name = "CPU while polling the local service",
                           .value = used["polling"],
                           .goal = 3,
                           .unit = "%",
                           .note = std::to_string(int(used["rounds"])) + " rounds",
                           .strictlyUnder = true});
        auto held = runChild({"--memory", address});
        figures.push_back({.name = "memory after the tour", .value = held["tour"], .goal = 130, .unit = "MB"});
        figures.push_back({.name = "growth over 50 more tours", .value = held["growth"], .goal = 5, .unit = "MB"});
    }

    std::cerr << at() << "Starting ten requests at once over TLS, " << tlsBursts << " times, in a process of its own\n";
    {
        auto burst = runChild({"--tls-burst", "10"});
        figures.push_back({.name = "the longest block of the app's thread while ten requests start at once over TLS",
                           .value = burst["block"],
                           .goal = 33,
                           .unit = "ms",
                           .note = "median of " + std::to_string(tlsBursts) + ", worst " +
                                   std::to_string(burst["worst"]) + "; " + std::to_string(burst["memory"]) +
                                   " MB more at the first"});
    }

    std::cerr << at() << "Reading heads of one field repeated, in a process of its own\n";
    {
        auto heads = runChild({"--repeated-head"});
        const bool isLengthWorse = heads["content-length"] > heads["content-encoding"];
        figures.push_back({.name = "the longest block of the app's thread while it reads a head of one field repeated",
                           .value = std::max(heads["content-length"], heads["content-encoding"]),
                           .goal = 16,
                           .unit = "ms",
                           .note = std::string("median of ") + std::to_string(repeatedHeads) + ", " +
                                   (isLengthWorse ? "Content-Length" : "Content-Encoding") + "; the other " +
                                   std::to_string(std::min(heads["content-length"], heads["content-encoding"]))});
    }

    std::cerr << at() << "Timing each request of the tour in schools of " << schoolSize << " and " << smallSchoolSize
              << " students\n";
    const auto times = timeRequests(asked);
    std::string slowestPath;
    std::string steepestPath;
    double slowest = 0;
    double steepest = 0;
    std::cerr << "\npath  ms in " << schoolSize << "  ms in " << smallSchoolSize << '\n';
    for (const auto& [path, time] : times) {
        std::cerr << path << "  " << time.large << "  " << time.small << (time.toured ? "" : "  (not toured)")
                  << '\n';
        if (time.large > slowest)
            std::tie(slowest, slowestPath) = std::tuple(time.large, path);
        if (time.large / time.small > steepest)
            std::tie(steepest, steepestPath) = std::tuple(time.large / time.small, path);
    }
    figures.push_back({.name = "a service request in a school of 2,000, the slowest median",
                       .value = slowest,
                       .goal = 5,
                       .unit = "ms",
                       .note = slowestPath + ", of " + std::to_string(times.size()) + " paths, " +
                               std::to_string(std::ranges::count_if(times, [](const auto& each) {
                                   return each.second.toured;
                               })) +
                               " as toured"});
    figures.push_back({.name = "the same against a school of 200, the largest ratio",
                       .value = steepest,
                       .goal = 2,
                       .unit = "x",
                       .note = steepestPath});

    print(figures);
    return std::ranges::all_of(figures, &Figure::isMet) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    // The app's traces would drown the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtDebugMsg)
            std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
    });
    const std::string mode = argc >= 2 ? argv[1] : "";
    try {
        if (mode == "--first-frame" && argc == 3)
            return showFirstFrame(argv[2], argc, argv);

        Driver::prepareEnvironment();
        TimedApplication application(argc, argv);
        if (mode == "--processor" && argc == 3)
            return measureProcessor(QUrl(argv[2]));
        if (mode == "--memory" && argc == 3)
            return measureMemory(QUrl(argv[2]));
        if (mode == "--tls-burst" && argc == 3)
            return measureTlsBurst(std::stoi(argv[2]));
        if (mode == "--repeated-head" && argc == 2)
            return measureRepeatedHead();
        if (argc == 1)
            return measureAll();
        std::cerr << "Usage: bench\n";
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        return 2;
    }
}
