#include "screens/Soundness.h"
#include "service/Form.h"

#include <random>

namespace {

/// A way for a reply to go wrong: it alters the school's own answer.
struct Kind {
    const char* name;
    std::function<school::Reply(school::Reply)> alter;
};

/// Every item of every variable of a form reply, passed through `alter`.
school::Reply withItems(school::Reply reply, const std::function<QString(const QString&, int)>& alter)
{
    const QString body = QString::fromStdString(reply.body);
    Form altered;
    int position = 0;
    for (const QString& pair : body.split('&')) {
        const auto [name, value] = std::pair(pair.section('=', 0, 0), pair.section('=', 1));
        QStringList items = QUrl::fromPercentEncoding(value.toUtf8()).split(',');
        for (QString& item : items)
            item = alter(item, position++);
        altered.add(QUrl::fromPercentEncoding(name.toUtf8()), items.join(','));
    }
    reply.body = altered.encode().toStdString();
    return reply;
}

/// Numbers, whole or not, signed or not, as the service sends them.
bool isNumber(const QString& item)
{
    static const QRegularExpression number(R"(^-?\d+(\.\d+)?$)");
    return number.match(item).hasMatch();
}

std::string garbage()
{
    std::mt19937 random(12);
    std::string bytes(300, ' ');
    std::ranges::generate(bytes, [&] { return char(std::uniform_int_distribution(0, 255)(random)); });
    return "var1=" + bytes + "&success=" + bytes;
}

const Kind kinds[] = {
    {"Dropped", nullptr},
    {"ServerError", [](auto) { return school::Reply::error(500); }},
    {"Empty", [](auto) { return school::Reply{}; }},
    {"CutShort",
     [](school::Reply reply) {
         reply.body.resize(reply.body.size() / 2);
         return reply;
     }},
    {"Garbage", [](auto) { return school::Reply{.body = garbage()}; }},
    {"Markup",
     [](school::Reply reply) {
         return withItems(std::move(reply), [](const QString& item, int) {
             return item == "true" ? item : "<b>" + item + "</b>&amp;<img src=x>";
         });
     }},
    {"HugeNumbers",
     [](school::Reply reply) {
         const QStringList huge = {"2147483647", "99999999999999999999", "1e308", "9007199254740993"};
         return withItems(std::move(reply), [&](const QString& item, int position) {
             return isNumber(item) ? huge[position % huge.size()] : item;
         });
     }},
    {"NegativeNumbers",
     [](school::Reply reply) {
         return withItems(std::move(reply), [](const QString& item, int position) {
             const QStringList negative = {"-1", "-2147483648", "-" + item, "-0.5"};
             return isNumber(item) ? negative[position % negative.size()] : item;
         });
     }},
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

struct BadRepliesTest : SoundTest, testing::WithParamInterface<std::tuple<Screen, Kind>> {
    const Screen& screen = std::get<0>(GetParam());
    const Kind& kind = std::get<1>(GetParam());
    bool isHealthy = true;

    /// Lets all that follows a press happen: all but a held reply.
    void run() { isHealthy || kind.alter ? app.settle() : app.advance(2s); }

    void act()
    {
        for (const Action& action : screen.then) {
            if (!inView(action.path))
                continue;
            if (action.text)
                app.type(action.path, *action.text);
            else
                app.press(action.path);
            run();
        }
    }

    /// Reloads the screen; where `then` has led on, first goes back to it directly. A notice of no connection
    /// outlives the reload, so it is then sent away as the teacher would.
    void recover()
    {
        if (app.screen() != screen.position) {
            tap("crashed");
            app.app().moveTo(ScreenId(screen.position));
            app.settle();
        }
        tap("crashed");
        if (app.has("errorconnectionmessage") && inView("errorconnectionmessage"))
            tap("errorconnectionmessage.okbutton");
    }

    /// The paths that the screen asks for on entry and on `then`, each once.
    std::vector<std::string> pathsAskedFor()
    {
        const auto before = service.requests().size();
        tap("crashed");
        act();
        isHealthy = false;
        std::vector<std::string> paths;
        const auto requests = service.requests();
        for (auto request = requests.begin() + long(before); request != requests.end(); ++request) {
            if (std::ranges::find(paths, request->path) == paths.end())
                paths.push_back(request->path);
        }
        recover();
        return paths;
    }
};

TEST_P(BadRepliesTest, CrashNothingAndTheScreenRecovers)
{
    reach(screen);
    ASSERT_EQ(app.screen(), screen.position);
    const auto paths = pathsAskedFor();
    ASSERT_EQ(app.screen(), screen.position);
    const QStringList healthy = textsInView(app);
    ASSERT_FALSE(paths.empty());

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        if (kind.alter)
            service.alter(path, kind.alter);
        else
            service.hold(path);
        app.press("crashed");
        run();
        act();
        expectSoundDisplay(app);

        if (!kind.alter) {
            // The held reply comes only once its visit has ended.
            app.press("crashed");
            app.advance(100ms);
        }
        service.restore(path);
        recover();
        EXPECT_EQ(app.screen(), screen.position);
        EXPECT_FALSE(app.isBlocked());
        EXPECT_EQ(textsInView(app), healthy);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BadRepliesTest,
                         testing::Combine(testing::ValuesIn(everyScreen), testing::ValuesIn(kinds)),
                         [](const auto& each) {
                             return std::string(std::get<0>(each.param).name) + std::get<1>(each.param).name;
                         });

} // namespace
