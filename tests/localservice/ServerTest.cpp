#include "support/TestService.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

TEST(Server, AnswersOnlyLocalRequestsOfAFitSize)
{
    const TestService service;
    const auto statusOf = [&](const char* path, const httplib::Headers& headers,
                              const std::string& body = "userid=1") {
        const auto answer = httplib::Client("127.0.0.1", service.address().port())
                                .Post(path, headers, body, "application/x-www-form-urlencoded");
        return answer ? answer->status : 0;
    };

    EXPECT_EQ(statusOf("/subjecttotalb.php", {}), 200);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {}, "userid=1&more=" + std::string(100'000, 'x')), 200);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {}, std::string(8 * 1024 * 1024 + 1, 'x')), 413);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {{"Origin", "null"}}), 403);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {{"Host", "localhost.example"}}), 403);
    EXPECT_EQ(statusOf("/../school.db", {}), 404);
}

TEST(Server, DoesNotShareATakenPort)
{
    const TestService first;
    EXPECT_THROW(school::Server(first.address().port(), {}), std::runtime_error);
}

} // namespace
