#include "service/Service.h"
#include "support/Printers.h"
#include "support/TestService.h"

#include <QTest>

namespace {

struct RequestTest : testing::Test {
    Request make() { return Request(owner.get(), activity); }

    Activity activity;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    int runs = 0;
};

TEST_F(RequestTest, OnlyTheExpectedShapeIsAReply)
{
    for (const char* body :
         {"success=false", "success=TRUE", "success=true ", "var1=true", "", "success=true"})
        make().onDone([this] { ++runs; }).complete(body);
    EXPECT_EQ(runs, 1);

    for (const char* body : {"success=true", "var1=a,b", "var1=a,b,"})
        make().onList([this](const ListReply&) { ++runs; }, 3).complete(body);
    EXPECT_EQ(runs, 2);
}

TEST_F(RequestTest, IsDroppedByALaterOneOnItsLoaderAndByItsOwnersEnd)
{
    const Request first = make().onDone([this] { ++runs; });
    const Request second = make().onFailure([this] { ++runs; });
    Loader loader;
    loader.await(first);
    loader.await(second);
    first.complete("success=true");
    EXPECT_TRUE(activity.isBusy());

    owner.reset();
    EXPECT_FALSE(activity.isBusy());
    second.complete(std::nullopt);
    EXPECT_EQ(runs, 0);
}

TEST_F(RequestTest, QueriesAndUploadsArriveAsSent)
{
    TestService peer;
    Service service(peer.address(), activity);
    const QByteArray bytes = QByteArray("\xFF\xD8\0&=", 5).repeated(200'000);
    service.get(owner.get(), "a page.php", {{"subject", "A&B +"}});
    service.upload(owner.get(), "upload.php", {{"name", "../x"}}, bytes);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !activity.isBusy(); }));

    EXPECT_EQ(peer.requests("a page.php").at(0).method, school::Method::get);
    EXPECT_EQ(peer.last("a page.php"), (Variables{{"subject", "A&B +"}}));
    EXPECT_EQ(peer.last("upload.php"), (Variables{{"name", "../x"}}));
    EXPECT_TRUE(peer.requests("upload.php").at(0).body == bytes.toStdString());
}

TEST_F(RequestTest, ANameCannotLeadOutOfTheBaseAddress)
{
    const Service service(QUrl("https://school.example/app"), activity);
    EXPECT_EQ(service.address("../x?y#z").toEncoded(), "https://school.example/app/..%2Fx%3Fy%23z");
}

} // namespace
