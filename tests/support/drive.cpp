// The driver on standard input: one command a line, one line of JSON in answer. See docs/architecture.md.

#include "support/Driver.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <iostream>

namespace {

double numberIn(const QString& text)
{
    // Even counted in nanoseconds, 1e9 seconds is 1e18, which fits in 64 bits.
    constexpr double largest = 1e9;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber || !(std::abs(number) <= largest))
        throw Driver::Error('"' + text + "\" is no number");
    return number;
}

QPointF pointIn(const QString& text)
{
    // Runs of blanks become one, so "10   20" reads as 10 and 20. A third number stays in the
    // second part, as in "1 2 3", and is refused there as "2 3".
    const QString both = text.simplified();
    return {numberIn(both.section(' ', 0, 0)), numberIn(both.section(' ', 1))};
}

Duration timeIn(const QString& text)
{
    const double seconds = numberIn(text);
    if (seconds < 0)
        throw Driver::Error("the clock does not go back");
    // Rounds to the nearest tick, since a decimal fraction may be stored slightly below its value
    // and would lose a tick if cut off.
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

/// A key of a keyboard, as the keyboard sends it.
struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Empty for keys that type no character, such as the arrows.
    QString text;
};

// Names must match exactly, including case; an unknown one throws.
NamedKey keyNamed(const QString& name)
{
    static const QHash<QString, NamedKey> keys{
        {"Tab", {Qt::Key_Tab, {}, "\t"}},         {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier, {}}},
        {"Space", {Qt::Key_Space, {}, " "}},      {"Return", {Qt::Key_Return, {}, "\r"}},
        {"Escape", {Qt::Key_Escape, {}, "\x1b"}}, {"Left", {Qt::Key_Left, {}, {}}},
        {"Right", {Qt::Key_Right, {}, {}}},       {"Up", {Qt::Key_Up, {}, {}}},
        {"Down", {Qt::Key_Down, {}, {}}},         {"Home", {Qt::Key_Home, {}, {}}},
        {"End", {Qt::Key_End, {}, {}}},           {"Backspace", {Qt::Key_Backspace, {}, "\b"}},
        {"Delete", {Qt::Key_Delete, {}, "\x7f"}}};
    const auto key = keys.find(name);
    if (key == keys.end())
        throw Driver::Error("there is no key \"" + name + '"');
    return *key;
}

QJsonObject describe(const Driver::ItemState& item)
{
    return {{"text", item.text},
            {"x", item.x},
            {"y", item.y},
            {"width", item.width},
            {"height", item.height},
            {"rotation", item.rotation},
            {"alpha", item.alpha},
            {"picture", item.picture},
            {"visible", item.visible},
            {"inview", item.inview}};
}

QJsonObject run(Driver& driver, const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    // Kept untrimmed for "type", whose text may begin or end with blanks: "type a.b  x " types " x
    // " into a.b. The other commands use the trimmed argument.
    const QString rest = line.section(' ', 1);
    const QString argument = rest.trimmed();

    // The two queries return their own object; the commands below act and fall through to the
    // empty one.
    if (command == "screen")
        return {{"screen", driver.screen()}, {"blocked", driver.isBlocked()}, {"focus", driver.focus()}};
    if (command == "get")
        return describe(driver.get(argument));

    // "down" takes a point or an item's path, told apart by a blank: "down 10 20" is a point. The
    // chain ends by exclusion, so anything but "shot" is refused before the last branch saves a
    // picture.
    if (command == "press")
        driver.press(argument);
    else if (command == "type")
        driver.type(rest.section(' ', 0, 0), rest.section(' ', 1));
    else if (command == "down")
        driver.down(argument.contains(' ') ? pointIn(argument) : driver.centreOf(argument));
    else if (command == "move")
        driver.move(pointIn(argument));
    else if (command == "up")
        driver.up(pointIn(argument));
    else if (command == "key") {
        const NamedKey key = keyNamed(argument);
        driver.key(key.key, key.modifiers, key.text);
    } else if (command == "advance")
        driver.advance(timeIn(argument));
    else if (command == "settle")
        driver.settle();
    else if (command != "shot")
        throw Driver::Error("there is no command \"" + command + '"');
    else if (!driver.shot().save(argument, "PNG"))
        throw Driver::Error("cannot write " + argument);
    // An empty object tells the caller that the command succeeded.
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the application object, since Qt reads its environment while that is
    // built.
    Driver::prepareEnvironment();
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"service", "The service's base address.", "BASE_ADDRESS"});
    options.addOption({"data", "Stands in for the app's private storage and the gallery.", "DIR"});
    options.process(application);
    // showHelp() ends the process, so both options are set below.
    if (!options.isSet("service") || !options.isSet("data"))
        options.showHelp(EXIT_FAILURE);

    Driver driver(QUrl(options.value("service")), options.value("data"));
    for (std::string line; std::getline(std::cin, line);) {
        QJsonObject answer;
        try {
            // A Driver::Error becomes the line's answer and the loop goes on with the same driver,
            // so a mistyped command does not lose the session. Other exceptions end the program.
            answer = run(driver, QString::fromStdString(line));
        } catch (const Driver::Error& error) {
            answer = {{"error", error.what()}};
        }
        // Compact JSON escapes line breaks within texts, which keeps each answer on one line.
        // std::endl flushes it, so a caller reading through a pipe gets it before sending the next
        // command.
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
}
