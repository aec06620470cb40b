#include "screens/Soundness.h"

#include <QQuickItem>

#include <chrono>
#include <random>

// A teacher who presses, drags and types at random, at random moments, slides included, against the
// sample school. TEACHERAPP_RANDOM_EVENTS and TEACHERAPP_RANDOM_SEED make a longer run by hand:
//
//     TEACHERAPP_RANDOM_EVENTS=100000 TEACHERAPP_RANDOM_SEED=7 build/tests/sound_tests
//     --gtest_filter='Random*'

namespace {

int fromEnvironment(const char* name, int otherwise)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : otherwise;
}

struct RandomInputTest : SoundTest, testing::WithParamInterface<int> {
    const int seed = fromEnvironment("TEACHERAPP_RANDOM_SEED", GetParam());
    const int events = fromEnvironment("TEACHERAPP_RANDOM_EVENTS", 200);
    std::mt19937 random{unsigned(seed)};
    std::map<QString, int> pressesOf;

    QQuickItem& stage() { return *app.app().display().stage().quickItem(); }

    int number(int from, int to) { return std::uniform_int_distribution(from, to)(random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    QPointF anywhere() { return {number(-20, 820) + 0.5, number(-20, 820) + 0.5}; }

    /// The items of a kind that take a press where they are shown: in view and not disabled.
    std::vector<QQuickItem*> inReach(const char* className)
    {
        std::vector<QQuickItem*> found;
        walkItems(stage(), [&](QQuickItem& item, double opacity) {
            if (!item.isVisible() || opacity == 0 || !item.isEnabled())
                return false;
            if (item.inherits(className) && stage().contains(centreOf(item)))
                found.push_back(&item);
            return true;
        });
        return found;
    }
    QPointF centreOf(const QQuickItem& item)
    {
        return item.mapToItem(&stage(), QPointF(item.width(), item.height()) / 2);
    }
    /// The centre of one of the items, mostly of one that has been pressed less often, so that the run goes
    /// further than the first few screens.
    QPointF somewhereOn(const char* className)
    {
        const auto items = inReach(className);
        if (items.empty())
            return anywhere();
        std::vector<double> weights;
        for (const QQuickItem* item : items)
            weights.push_back(1.0 / (1 + pressesOf[item->objectName()]));
        const QQuickItem& chosen =
            *items[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
        ++pressesOf[chosen.objectName()];
        return centreOf(chosen);
    }

    void click(QPointF point)
    {
        app.down(point);
        if (chance(0.2))
            app.advance(std::chrono::milliseconds(number(0, 700)));
        app.up(point);
    }
    void drag()
    {
        QPointF point = chance(0.5) ? somewhereOn("QQuickAbstractButton") : anywhere();
        app.down(point);
        for (int step = number(1, 8); step > 0; --step) {
            point += QPointF(number(-150, 150), number(-150, 150));
            app.move(point);
            if (chance(0.3))
                app.advance(16ms);
        }
        app.up(point);
    }
    void typeSomething()
    {
        static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 abc,&%<>'\"-.é€😀";
        click(somewhereOn("QQuickTextInput"));
        for (int count = number(0, 12); count > 0; --count)
            app.key(Qt::Key_unknown, {}, QString(letters.at(number(0, int(letters.size()) - 1))));
    }
    void pressKey()
    {
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Tab, ""},    {Qt::Key_Backtab, ""},   {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
            {Qt::Key_Escape, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Delete, ""},   {Qt::Key_Space, " "},
            {Qt::Key_Left, ""},   {Qt::Key_Right, ""},     {Qt::Key_Up, ""},       {Qt::Key_Down, ""},
            {Qt::Key_A, "A"},     {Qt::Key_7, "7"}};
        const auto& [key, text] = keys[number(0, std::size(keys) - 1)];
        app.key(key, chance(0.1) ? Qt::ControlModifier : Qt::NoModifier, text);
    }
    void signInProperly()
    {
        const QStringList needed = {"loginmovie.logincentreid", "loginmovie.loginuserid",
                                    "loginmovie.loginpassword", "loginmovie.loginbutton"};
        if (std::ranges::all_of(needed, [&](const QString& path) { return inView(path); })) {
            // The run may have changed the teacher's own sign-in on the profile screen.
            service.sql("UPDATE OR IGNORE accounts SET centre = 'DEMO', name = 'TEACHER', password = '1234' "
                        "WHERE id = 1");
            app.type("loginmovie.logincentreid", "DEMO");
            app.type("loginmovie.loginuserid", "TEACHER");
            app.type("loginmovie.loginpassword", "1234");
            app.press("loginmovie.loginbutton");
        }
    }

    /// Signs out at once, and walks to a screen at random. The way may be gone, as the run changes the
    /// school.
    void takeAWay()
    {
        tap("crashed");
        app.app().moveTo(ScreenId::loginhome);
        app.settle();
        try {
            reach(everyScreen[number(0, std::size(everyScreen) - 1)]);
        } catch (const Driver::Error&) {
        }
    }

    /// The reload button brings back the screen in view, ready to use. Where the service refuses what the
    /// screen asks for, as the run may have stored what the service will not read, the screen waits dimmed.
    void expectRecovery()
    {
        const int screen = app.screen();
        const int refusals = service.refusals();
        tap("crashed");
        ASSERT_EQ(app.screen(), screen);
        const auto ready = inReach("QQuickAbstractButton");
        EXPECT_TRUE(!app.isBlocked() || service.refusals() > refusals ||
                    std::ranges::any_of(
                        ready, [](const QQuickItem* button) { return button->objectName() != "crashed"; }))
            << "screen " << screen << " is left dimmed with nothing to press";
        expectSoundDisplay(app);
    }

    void oneEvent()
    {
        const int choice = number(0, 99);
        if (app.screen() == 1 && chance(0.2))
            signInProperly();
        else if (choice < 30)
            click(somewhereOn("QQuickAbstractButton"));
        else if (choice < 40)
            click(anywhere());
        else if (choice < 50)
            drag();
        else if (choice < 57)
            typeSomething();
        else if (choice < 67)
            pressKey();
        else if (choice < 90)
            app.advance(std::chrono::milliseconds(number(0, 1200)));
        else if (choice < 93)
            app.settle();
        else if (choice < 94)
            takeAWay();
        else
            app.press("crashed");
        // Replies come at once, so that a seed always makes the same run.
        app.awaitReplies();
    }
};

TEST_P(RandomInputTest, CrashNothingWarnNothingAndAlwaysRecover)
{
    app.device().random.seed(quint32(seed));
    std::map<int, int> visited;
    const auto start = std::chrono::steady_clock::now();
    int event = 1;
    for (; event <= events && !HasFailure(); ++event) {
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << ", event " << event << ", screen " << app.screen());
        oneEvent();
        ++visited[app.screen()];
        if (event % 500 == 0 || event == events)
            expectRecovery();
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("seconds", std::to_string(seconds));
    std::cout << event - 1 << " events from seed " << seed << " in " << seconds << " s, on " << visited.size()
              << " screens:";
    for (const auto& [screen, count] : visited)
        std::cout << ' ' << screen << 'x' << count;
    std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomInputTest, testing::Values(1, 2, 3));

} // namespace
