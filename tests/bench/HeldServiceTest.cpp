#include "bench/HeldService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Sends that many requests at once, each on a connection of its own, and waits until the shut gate keeps
/// every one back. Gives the HTTP status of each answer.
std::vector<std::future<int>> sendHeld(HeldService& service, int count)
{
    std::string address = service.address();
    address.pop_back(); // the slash
    std::vector<std::future<int>> statuses;
    for (int request = 0; request < count; ++request) {
        statuses.push_back(std::async(std::launch::async, [address] {
            const auto reply = httplib::Client(address).Post("/interestingfact.php", "userid=1",
                                                             "application/x-www-form-urlencoded");
            return reply ? reply->status : 0;
        }));
    }
    while (service.waiting() < count)
        std::this_thread::sleep_for(1ms);
    return statuses;
}

TEST(HeldService, TheRepliesLetGoHaveLeftTheGateWhenTheCallReturns)
{
    const std::pair<const char*, void (HeldService::*)()> ways[] = {
        {"releaseWaiting", &HeldService::releaseWaiting},
        {"open", &HeldService::open},
    };
    for (const auto& [name, letGo] : ways) {
        SCOPED_TRACE(name);
        const QTemporaryDir folder;
        HeldService service(folder.path().toStdString(), 1, 0ms);
        service.shut();
        std::vector<std::future<int>> statuses = sendHeld(service, 3);

        (service.*letGo)();
        EXPECT_EQ(service.waiting(), 0);
        for (std::future<int>& status : statuses)
            EXPECT_EQ(status.get(), 200);
    }
}

} // namespace
