/*
 * Checks that restore() separates held replies from later scripting. Three requests are held at
 * once on threads of their own, then released just before the path is given a scripted answer.
 * None of the three may carry that answer.
 */
#include "support/TestService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(TestService, TheRepliesThatARestoreLetsGoAreTheSchoolsOwnWhateverIsScriptedNext)
{
    TestService service;
    const std::string path = "interestingfact.php";
    const school::Reply scripted = school::Reply::status("late");
    service.hold(path);
    std::vector<std::future<std::string>> bodies;
    for (int request = 0; request < 3; ++request) {
        bodies.push_back(std::async(std::launch::async, [&service, &path] {
            const auto reply = httplib::Client("127.0.0.1", service.address().port())
                                   .Post('/' + path, "userid=1", "application/x-www-form-urlencoded");
            return reply ? reply->body : std::string();
        }));
    }
    // All three must have arrived before the release, or a late one would rightly get the script.
    while (service.count(path) < 3)
        std::this_thread::sleep_for(1ms);

    service.restore(path);
    service.answerWith(path, scripted);
    for (std::future<std::string>& body : bodies) {
        const std::string answered = body.get();
        // An empty body stands for a failed request, which would otherwise pass the next check.
        EXPECT_FALSE(answered.empty());
        EXPECT_NE(answered, scripted.body);
    }
}

} // namespace
