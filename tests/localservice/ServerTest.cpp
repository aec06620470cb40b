#include "support/TestService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <regex>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t largestBody = 8 * 1024 * 1024;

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
    EXPECT_EQ(statusOf("/subjecttotalb.php", {}, std::string(largestBody + 1, 'x')), 413);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {{"Origin", "null"}}), 403);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {{"Host", "localhost.example"}}), 403);
    EXPECT_EQ(statusOf("/../school.db", {}), 404);
}

TEST(Server, TurnsAwayWhatABrowserSaysAnotherSiteSentAndLetsNoPageFrameItsOwn)
{
    TestService service;
    httplib::Client client("127.0.0.1", service.address().port());
    const std::string page = "/gapwebview.php?centreid=DEMO&gapanalysisnumber=1&subject=MATHS&classname=10A&"
                             "yeargroup=10";
    const std::string picture =
        "/" + service.sql("SELECT name FROM mind_maps ORDER BY id LIMIT 1").at(0).at(0) + ".jpeg";

    // As a browser marks its own load of an address that it was given, a load from a page of the service
    // itself, and a picture or a frame on a page of another site, on this machine or elsewhere.
    const std::pair<const char*, int> sites[] = {
        {"none", 200}, {"same-origin", 200}, {"same-site", 403}, {"cross-site", 403}, {"elsewhere", 403}};
    for (const auto& [site, status] : sites) {
        for (const std::string& path : {page, picture}) {
            const auto reply = client.Get(path, {{"Sec-Fetch-Site", site}});
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, status) << site << ' ' << path;
        }
        const auto form = client.Post("/subjecttotalb.php", {{"Sec-Fetch-Site", site}}, "userid=1",
                                      "application/x-www-form-urlencoded");
        EXPECT_TRUE(form && form->status == status) << site;
    }

    for (const std::string& path : {page, picture, std::string("/nothing.php")}) {
        const auto reply = client.Get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->get_header_value("X-Frame-Options"), "DENY") << path;
        EXPECT_EQ(reply->get_header_value("Content-Security-Policy"), "frame-ancestors 'none'") << path;
    }
}

/// A request written by hand: a head that announces `size` bytes, which are sent a block at a time. Gives the
/// reply's status, or 0 where none came.
int sendLarge(int port, const std::string& method, std::size_t size)
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return close(connection), 0;

    const std::string head = method +
                             " /subjecttotalb.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: " +
                             std::to_string(size) + "\r\n\r\n";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    const std::string block(1024 * 1024, 'x');
    for (std::size_t sent = 0; sent < size;) {
        const auto count = send(connection, block.data(), std::min(block.size(), size - sent), MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += count;
    }
    char reply[64] = {};
    const auto count = recv(connection, reply, sizeof reply - 1, 0);
    close(connection);
    std::cmatch status;
    return count > 0 && std::regex_search(reply, status, std::regex("^HTTP/1\\.1 (\\d+)"))
               ? std::stoi(status[1])
               : 0;
}

/// A figure of this process's memory, in bytes.
std::size_t memory(const std::string& figure)
{
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        std::size_t kilobytes = 0;
        if (name == figure + ':' && status >> kilobytes)
            return kilobytes * 1024;
    }
    return 0;
}

/// How far this process's memory grew at its peak while `work` ran.
std::size_t peakGrowthDuring(const std::function<void()>& work)
{
    // Sets the peak back to the present.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t before = memory("VmRSS");
    work();
    return memory("VmHWM") - std::min(before, memory("VmHWM"));
}

TEST(Server, HoldsNoBodyOverTheLimitWhateverItsMethod)
{
    const TestService service;
    constexpr std::size_t hugeBody = 128 * 1024 * 1024;
    const std::pair<const char*, int> methods[] = {
        {"POST", 413}, {"PUT", 413}, {"PATCH", 413}, {"DELETE", 413}, {"PRI", 405}};
    for (const auto& [method, status] : methods) {
        int answer = 0;
        const std::size_t growth =
            peakGrowthDuring([&] { answer = sendLarge(service.address().port(), method, hugeBody); });
        EXPECT_EQ(answer, status) << method;
        EXPECT_LT(growth, hugeBody / 2) << method;
    }
    EXPECT_EQ(sendLarge(service.address().port(), "PUT", 10), 404);
}

TEST(Server, DecodesLargeFormsWhileOthersAreAnswered)
{
    TestService service;
    const int port = service.address().port();
    // Just under the limit, in a million short variables.
    std::string form = "userid=1";
    for (int number = 0; form.size() < largestBody - 20; ++number)
        form += "&v" + std::to_string(number) + "=x";
    const auto sendForm = [&] {
        return httplib::Client("127.0.0.1", port)
            .Post("/subjecttotalb.php", form, "application/x-www-form-urlencoded");
    };
    const auto signIn = [&] {
        const auto started = std::chrono::steady_clock::now();
        const auto reply =
            httplib::Client("127.0.0.1", port)
                .Post("/login2.php", "logincentreid=DEMO&loginpassword=1234&loginuserid=TEACHER",
                      "application/x-www-form-urlencoded");
        EXPECT_TRUE(reply && reply->body == "success=1");
        return std::chrono::steady_clock::now() - started;
    };

    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(sendForm());
    const auto decoding = std::chrono::steady_clock::now() - started;

    // Fewer than the service's threads, so that the sign-in finds one free.
    std::vector<std::future<httplib::Result>> forms;
    for (int count = 0; count < 4; ++count)
        forms.push_back(std::async(std::launch::async, sendForm));
    std::this_thread::sleep_for(decoding / 3);
    EXPECT_LT(signIn(), decoding / 4);
    for (auto& each : forms)
        EXPECT_TRUE(each.get());
}

TEST(Server, RefusesAMalformedFormWithoutWaitingForTheSchool)
{
    TestService service;
    std::promise<void> taken;
    std::promise<void> finished;
    std::jthread busy([&] {
        service.school().withDatabase([&](school::Database&) {
            taken.set_value();
            finished.get_future().wait();
        });
    });
    taken.get_future().wait();

    httplib::Client client("127.0.0.1", service.address().port());
    client.set_read_timeout(5s);
    for (const char* form : {"userid=1&more=%zz", "userid=%4", "userid=1%", "userid=1&%+1=x"}) {
        const auto reply = client.Post("/subjecttotalb.php", form, "application/x-www-form-urlencoded");
        EXPECT_TRUE(reply && reply->body == "success=false") << form;
    }
    finished.set_value();
}

TEST(Server, DoesNotShareATakenPort)
{
    const TestService first;
    EXPECT_THROW(school::Server(first.address().port(), {}), std::runtime_error);
}

} // namespace
