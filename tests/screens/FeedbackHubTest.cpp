/*
 * Checks the collections that start from the feedback hub: answers on a pad, where the app polls a
 * count until the teacher stops it, and the fastest finger contest, which polls until there is a
 * winner. Students act directly on the test service, while the teacher's side goes through the
 * app. Many tests hold a script's reply, move on in the app and then restore the script, to show
 * what a late reply may still change. Request counts tell whether a poll has gone on, ended or
 * been repeated.
 */
#include "screens/FeedbackTest.h"

#include <QTest>

namespace {

constexpr char counts[] = "feedbackcountb2.php";
constexpr char winner[] = "feedbackfastchecking2.php";
constexpr char reset[] = "feedbackfastreset.php";

struct FeedbackHubTest : FeedbackTest {
    /// Opens a tool, whose first request the service keeps back.
    void openHeld(const QString& pad, const char* script)
    {
        // The hold has to be set before the press, or the first request could be answered straight
        // away.
        service.hold(script);
        app.press("feedbackoption." + pad);
        app.advance(2s);
        awaitRequests(script);
    }

    bool isPolling() { return app.app().activity().isPolling(); }
    QString result() { return text("fastestfinger.results2"); }

    // Returns the names in view in the fixed order of the loop, so a single comparison covers both
    // what is shown and what is hidden. Expected lists must keep that order.
    QStringList contestControls()
    {
        QStringList shown;
        for (const QString name :
             {"fingercancel", "cancelbutton", "fingerreset", "resetbutton", "fingergo", "gobutton"}) {
            if (inView("fastestfinger." + name))
                shown += name;
        }
        return shown;
    }
};

TEST_F(FeedbackHubTest, NamesNoClassForTheTutorGroupAndGoesBackToTheMenu)
{
    openHub("TUTOR");
    EXPECT_EQ(text("feedbackoption.subjectname"), "TUTOR");
    EXPECT_FALSE(inView("feedbackoption.recordfocusname"));

    EXPECT_EQ(entranceAfter("feedbackback", "classmenu"), -800);
}

TEST_F(FeedbackHubTest, CountsAnswersAsTheyComeAndListsThemAfterTheStop)
{
    // Stored answers would add to the counts below.
    service.sql("DELETE FROM feedback_answers");
    openHub();
    tap("feedbackoption.writtenpad");
    EXPECT_EQ(service.last(counts), maths({{"choice", "2"}, {"centrevalue", "DEMO"}}));
    EXPECT_EQ(app.get("loadingbar").alpha, 0);

    const char* answer = "It's 5%, \"roughly\" & +1";
    student("login", "BAKERB", {{"pad", "written"}});
    student("answer", "ADAMSK", {{"pad", "written"}, {"answer", answer}});
    // An answer on another pad must not count: the written pad has two students, one of whom has
    // answered.
    student("answer", "AHMEDR", {{"pad", "abcd"}, {"answer", "A"}});
    app.settle();
    EXPECT_EQ(text("waitingmessage.numbertotal"), "2");
    EXPECT_EQ(text("waitingmessage.numberanswered"), "1");

    tap("waitingmessage.nobutton");
    EXPECT_EQ(text(row(1, "studentname")), "BAKERB");
    EXPECT_EQ(text(row(2, "studentresponse")), answer);
    EXPECT_FALSE(inView(row(3, "studentname")));
}

TEST_F(FeedbackHubTest, AfterTheStopTheHubIsLeftOnlyForTheResults)
{
    openHub();
    tap("feedbackoption.abcdpad");
    app.press("waitingmessage.nobutton");
    app.advance(500ms);
    // Without this check the back button might be ignored just because the screen was blocked, and
    // the test would prove nothing.
    ASSERT_FALSE(app.isBlocked());
    app.press("feedbackback");
    app.settle();
    EXPECT_EQ(app.screen(), int(ScreenId::resultspage)) << "only the results' back resets the collection";
}

TEST_F(FeedbackHubTest, TheCountThatIsOutAtTheStopIsTheLastAndStillCounts)
{
    openHub();
    openHeld("abcdpad", counts);
    app.press("waitingmessage.nobutton");
    service.restore(counts);
    app.waitUntil([&] { return !isPolling(); });
    // Releasing the held reply must not start another poll once the collection has been stopped.
    EXPECT_EQ(service.count(counts), 1);

    app.settle();
    EXPECT_TRUE(inView(row(32, "studentname")));
}

TEST_F(FeedbackHubTest, ACollectionWithoutACountDoesNotUseTheTotalOfTheOneBefore)
{
    openHub();
    // Runs one complete collection first, so that there is an earlier total that could wrongly be
    // reused.
    for (const char* button : {"feedbackoption.abcdpad", "waitingmessage.nobutton", "studentback"})
        tap(button);

    service.answerList(counts, {"7"});
    tap("feedbackoption.writtenpad");
    EXPECT_FALSE(isPolling()) << "a short reply ends the poll";
    tap("waitingmessage.nobutton");
    EXPECT_EQ(text("resultsregister.emptynotice"), "No answers to show") << "nobody may have logged in";
    EXPECT_TRUE(inView("resultsregister.emptynotice"));
    tap("studentback");
    EXPECT_EQ(service.last("resetresults2.php").at("total"), "0");
}

TEST_F(FeedbackHubTest, TheFirstBuzzWinsUntilTheReset)
{
    openHub();
    tap("feedbackoption.fastestfingerpad");
    EXPECT_EQ(service.last(winner), maths({{"centrevalue", "DEMO"}}));
    EXPECT_EQ(result(), "Waiting for winner");
    EXPECT_EQ(contestControls(), (QStringList{"fingercancel", "cancelbutton"}));

    student("buzz", "BAKERB");
    // Only the order of the two buzzes decides; the later one must not replace BAKERB.
    student("buzz", "ADAMSK");
    app.settle();
    EXPECT_EQ(result(), "BAKERB");
    EXPECT_EQ(contestControls(), (QStringList{"fingerreset", "resetbutton", "fingergo", "gobutton"}));
    EXPECT_FALSE(isPolling());

    tap("fastestfinger.resetbutton");
    EXPECT_EQ(service.last(reset), maths());
    EXPECT_EQ(result(), "Waiting for winner");
    student("buzz", "ADAMSK");
    app.settle();
    EXPECT_EQ(result(), "ADAMSK");

    app.press("fastestfinger.fingergo");
    // The panel is already sliding out, so this press must not clear the winner. The count of 1
    // below is the earlier reset, and the winner is still there when the contest is opened again.
    app.press("fastestfinger.fingerreset");
    app.advance(1s);
    EXPECT_EQ(app.get("feedbackoption").x, -800);
    app.settle();
    EXPECT_EQ(service.count(reset), 1) << "a panel that is leaving takes no press";

    tap("feedbackoption.fastestfingerpad");
    EXPECT_EQ(result(), "ADAMSK");
}

TEST_F(FeedbackHubTest, OnlyTheTeachersOwnIdMeansNobodyYet)
{
    openHub();
    // The reply is read as a number and compared with the teacher's id, 1. " 001x" gives 1 in
    // spite of the blank, the zeros and the trailing letter, so the contest goes on waiting; "12"
    // gives 12 and counts as a winner. Replies that hold no usable status end the poll too, with
    // nothing to show.
    const std::pair<school::Reply, const char*> cases[] = {
        {school::Reply::status(" 001x"), "Waiting for winner"},
        {school::Reply::status("12"), "12"},
        {school::Reply::status(""), ""},
        {{.contentType = "text/html", .body = "<h1>Not Found</h1>"}, ""},
        {{.body = "var1=1%2C2"}, ""},
    };
    for (const auto& [reply, shown] : cases) {
        service.answerWith(winner, reply);
        tap("feedbackoption.fastestfingerpad");
        const bool waiting = shown == QString("Waiting for winner");
        EXPECT_EQ(result(), shown) << reply.body;
        EXPECT_EQ(inView("fastestfinger.fingerreset"), !waiting) << reply.body;
        EXPECT_EQ(isPolling(), waiting) << reply.body;
        tap("crashed");
    }
}

TEST_F(FeedbackHubTest, AFailedWinnerPollIsSentAgainAfterASecondUntilCancelOrRecovery)
{
    openHub();
    service.fail(winner);
    for (const char* ending : {"fastestfinger.fingercancel", "crashed"}) {
        tap("feedbackoption.fastestfingerpad");
        app.advance(1s);
        app.waitUntil([&] { return !isPolling(); });
        // Taken afresh in each round, because the service goes on counting from the round before.
        const int sent = service.count(winner);

        // One millisecond short of the pause, so the retry is pinned to exactly one second after
        // the failure.
        app.advance(999ms);
        EXPECT_FALSE(isPolling());
        app.advance(1ms);
        app.waitUntil([&] { return !isPolling(); });
        EXPECT_EQ(service.count(winner), sent + 1);

        app.press(ending);
        app.advance(3s);
        EXPECT_FALSE(isPolling());
        EXPECT_EQ(service.count(winner), sent + 1) << ending;
    }
}

TEST_F(FeedbackHubTest, CancelDropsThePollAndTheResetThatAreStillOut)
{
    openHub();
    student("buzz", "BAKERB");
    openHeld("fastestfingerpad", winner);
    tap("fastestfinger.fingercancel");
    tap("feedbackoption.abcdpad");
    service.restore(winner);
    // A fixed wait is needed because the test expects nothing to happen, so there is no change to
    // wait for.
    QTest::qWait(100);
    EXPECT_TRUE(isPolling()) << "the late winner has stopped the collection";
    EXPECT_EQ(result(), "Waiting for winner");

    tap("crashed");
    tap("feedbackoption.fastestfingerpad");
    service.hold(reset);
    app.press("fastestfinger.fingerreset");
    app.press("fastestfinger.fingercancel");
    service.restore(reset);
    app.settle();
    // One request for each time the contest was opened. A reset that is answered in time starts
    // the poll again, so a third request would mean that the cancelled one still had its effect.
    EXPECT_EQ(service.count(winner), 2);
}

} // namespace
