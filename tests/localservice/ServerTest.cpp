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
    // Makes a new client for each call and gives 0 where no reply came, which matches no expected
    // status.
    const auto statusOf = [&](const char* path, const httplib::Headers& headers,
                              const std::string& body = "userid=1") {
        const auto answer = httplib::Client("127.0.0.1", service.address().port())
                                .Post(path, headers, body, "application/x-www-form-urlencoded");
        return answer ? answer->status : 0;
    };

    EXPECT_EQ(statusOf("/subjecttotalb.php", {}), 200);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {}, "userid=1&more=" + std::string(100'000, 'x')), 200);
    // One byte past the limit, 8,388,609 in all, is enough for a 413.
    EXPECT_EQ(statusOf("/subjecttotalb.php", {}, std::string(largestBody + 1, 'x')), 413);
    EXPECT_EQ(statusOf("/subjecttotalb.php", {{"Origin", "null"}}), 403);
    // The name starts with "localhost" but is another host, so comparing only the beginning would
    // let it in.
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
    // The value "elsewhere" is none that browsers send: it shows that an unknown value is refused
    // like a foreign one.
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

    // The last path names no script, so the two headers are checked on a reply to an unknown
    // address too. No Sec-Fetch-Site is sent here.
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
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return 0;
    }

    const std::string head = method +
                             " /subjecttotalb.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: " +
                             std::to_string(size) + "\r\n\r\n";
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the whole test process.
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    // One block of 1 MiB is sent again and again: a whole body built here would count towards the
    // memory growth that the caller measures.
    const std::string block(1024 * 1024, 'x');
    for (std::size_t sent = 0; sent < size;) {
        const auto count = send(connection, block.data(), std::min(block.size(), size - sent), MSG_NOSIGNAL);
        // The server may close before it has taken the whole body. That is no failure here, as its
        // reply may still be waiting to be read.
        if (count <= 0)
            break;
        sent += count;
    }
    // Zeroed, and read one byte short of its size, so that the text always ends in a null
    // character, as the search below needs.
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
    // Reads word by word until the figure's name with its colon; the number after it is in kB, so
    // "VmRSS: 2048 kB" gives 2,097,152.
    for (std::string name; status >> name;) {
        std::size_t kilobytes = 0;
        if (name == figure + ':' && status >> kilobytes)
            return kilobytes * 1024;
    }
    return 0;
}

/// How far this process's memory grew at its peak while `work` ran; nothing where the system keeps no peak
/// that can be set back.
std::optional<std::size_t> peakGrowthDuring(const std::function<void()>& work)
{
    std::ofstream peak("/proc/self/clear_refs");
    // Writing 5 sets the peak, VmHWM, back to the present resident size. The flush makes the write
    // happen before the work starts, and lets a refusal show in the stream's state.
    const bool isSetBack = bool(peak << "5" << std::flush);
    const std::size_t before = memory("VmRSS");
    work();
    // The smaller value is subtracted because these are unsigned: a peak reported below the
    // earlier size gives 0 instead of wrapping round to a huge number.
    return isSetBack ? std::optional(memory("VmHWM") - std::min(before, memory("VmHWM"))) : std::nullopt;
}

TEST(Server, HoldsNoBodyOverTheLimitWhateverItsMethod)
{
    const TestService service;
    constexpr std::size_t hugeBody = 128 * 1024 * 1024;
    const std::pair<const char*, int> methods[] = {
        {"POST", 413}, {"PUT", 413}, {"PATCH", 413}, {"DELETE", 413}, {"PRI", 405}};
    for (const auto& [method, status] : methods) {
        int answer = 0;
        const auto growth =
            peakGrowthDuring([&] { answer = sendLarge(service.address().port(), method, hugeBody); });
        EXPECT_EQ(answer, status) << method;
        // Half of the body is 64 MiB, well above the 8 MiB limit but too little to hold it all.
        // With no peak to read, growth counts as 0 and only the status is tested.
        EXPECT_LT(growth.value_or(0), hugeBody / 2) << method;
    }
    // A short PUT gets 404, so the 413 above came from the size and not from the method.
    EXPECT_EQ(sendLarge(service.address().port(), "PUT", 10), 404);
}

/// A form of `count` variables, after the teacher's id.
std::string formOf(int count, const std::string& value = "x")
{
    std::string form = "userid=1";
    // Starts at 1 because userid is already one of the count: formOf(3) gives
    // "userid=1&v1=x&v2=x".
    for (int number = 1; number < count; ++number)
        form += "&v" + std::to_string(number) + "=" + value;
    return form;
}

TEST(Server, DecodesAFormAndRefusesOneThatIsMalformedWithoutWaitingForTheSchool)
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
    // Waits until the other thread is inside withDatabase; otherwise the requests could be
    // answered before the database was held.
    taken.get_future().wait();

    httplib::Client client("127.0.0.1", service.address().port());
    client.set_read_timeout(5s);
    const auto answer = [&](const std::string& form) {
        const auto reply = client.Post("/subjecttotalb.php", form, "application/x-www-form-urlencoded");
        return reply ? reply->body : "no reply";
    };
    // The last is found only once all of a large form before it is decoded.
    const std::string malformed[] = {"userid=1&more=%zz",
                                     "userid=%4",
                                     "userid=1%",
                                     "userid=1&%+1=x",
                                     formOf(school::mostVariables + 1),
                                     formOf(1000, std::string(8000, 'x')) + "&more=%"};
    // The database is held throughout, so a form that waited for it would run into the 5 s
    // time-out and give "no reply". The largest form is some 8.0 million bytes, still under the
    // body limit, so its broken end is what refuses it.
    for (const std::string& form : malformed)
        EXPECT_EQ(answer(form), "success=false") << form.substr(0, 40);

    // The database must be let go before the last request, whose form holds exactly the most
    // variables allowed and is answered by the school.
    finished.set_value();
    busy.join();
    EXPECT_EQ(answer(formOf(school::mostVariables)), "success=6");
}

TEST(Server, DoesNotShareATakenPort)
{
    const TestService first;
    EXPECT_THROW(school::Server(first.address().port(), {}), std::runtime_error);
}

} // namespace
