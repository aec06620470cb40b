/*
 * Runs the local service from the command line: main parses the arguments, run picks the command,
 * and an exception comes back to main to become a message and a failing exit code. The School is
 * opened only once a command is recognised. Serving holds it until a signal ends the wait.
 */
#include "localservice/Server.h"

#include <csignal>
#include <iostream>

using namespace school;

namespace {

// The usage text repeats this number by hand, so the two change together.
constexpr int defaultPort = 8642;

struct CommandLine {
    std::vector<std::string> words;
    Variables options;
};

CommandLine parse(std::span<char*> arguments)
{
    CommandLine line;
    // An option takes the next argument whatever it looks like, and an empty text when it is the
    // last. So "student --data d vote" gives the words student and vote, and data = d.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string text = *argument;
        if (!text.starts_with("--"))
            line.words.push_back(text);
        else
            line.options[text.substr(2)] = argument + 1 != arguments.end() ? *++argument : "";
    }
    return line;
}

void printUsage(std::ostream& out)
{
    out << "localservice serve  --data DIR [--port N]   serves on 127.0.0.1; port 8642 by default, 0 for any\n"
           "localservice sample --data DIR              fills an empty DIR with the sample school\n"
           "localservice outbox --data DIR              shows the mail that would have been sent\n"
           "\nWhat a student's device would do, also while the service runs:\n";
    for (const Feature& feature : allFeatures()) {
        for (const StudentCommand& command : feature.studentCommands)
            out << "localservice student --data DIR " << command.name << ' ' << command.exampleOptions
                << '\n';
    }
}

void serve(School& school, const Variables& options)
{
    int port = defaultPort;
    // The range check belongs to Call, and a Call needs a database, hence the detour through
    // withDatabase.
    if (options.contains("port"))
        school.withDatabase([&](Database& db) { port = int(Call{db, options}.number("port", 0, 65535)); });

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // A thread inherits the mask of the one that starts it, so this has to come before the server
    // is made.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Server server(port, std::bind_front(&School::answer, &school));
    // With port 0 this line is how the caller learns the address; endl flushes it before the wait
    // begins.
    std::cout << server.baseAddress() << std::endl;
    int ending = 0;
    sigwait(&endings, &ending);
}

void printOutbox(Database& db)
{
    for (const auto& mail : db.rows("SELECT recipient, message FROM outbox ORDER BY id"))
        std::cout << "To " << mail[0] << ": " << mail[1] << '\n';
}

/// Whether the line was understood.
bool run(const CommandLine& line)
{
    if (!line.options.contains("data"))
        return false;
    // A function rather than a School, so that a line which is not understood opens nothing.
    const auto open = [&] { return std::make_unique<School>(line.options.at("data")); };
    // Stays empty unless there is exactly one word, so "serve now" ends in the usage text.
    const std::string command = line.words.size() == 1 ? line.words[0] : "";

    // The temporary School lives until the statement ends, and so outlives the server in serve
    // that points to it.
    if (command == "serve")
        serve(*open(), line.options);
    else if (command == "sample")
        open()->fillWithSample();
    else if (command == "outbox")
        open()->withDatabase(printOutbox);
    else if (line.words.size() == 2 && line.words[0] == "student")
        open()->runStudentCommand(line.words[1], line.options);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char* argv[])
try {
    const CommandLine line = parse(std::span(argv, argc).subspan(1));
    // Comes before run, so that help needs no data folder.
    if (line.options.contains("help")) {
        printUsage(std::cout);
        return EXIT_SUCCESS;
    }
    if (run(line))
        return EXIT_SUCCESS;
    printUsage(std::cerr);
    return EXIT_FAILURE;
} catch (const Refusal& refusal) {
    std::cerr << "Not done: " << refusal.what() << ".\n";
    return EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
