/*
 * Walks a teacher through the register of collected answers, from the pad chosen on the options to
 * the graph and the way back out. Tests open a class's hub, collect with a pad, then compare what
 * is drawn with what was sent to the service. Where the sample school is too tame, answerWith puts
 * a prepared reply in place of the service's own, to be read at the next load of the register. The
 * tests with graphs share expectBars, which opens the graph and closes it again.
 */
#include "screens/FeedbackTest.h"

namespace {

constexpr char results[] = "feedbackstudentnamec.php";

struct ResultsRegisterTest : FeedbackTest {
    void collect(const QString& pad)
    {
        tap("feedbackoption." + pad);
        tap("waitingmessage.nobutton");
    }

    // The reply is one flat list: 32 names, 32 answers, then the letter counts if there are any.
    // Names and answers are matched by position.
    void answerWith(QStringList answers, const QStringList& letterCounts = {})
    {
        // Fills up with empty answers, or cuts, to exactly 32, since a shorter list would move the
        // letter counts into the place of answers.
        answers.resize(32);
        service.answerList(results, QStringList(32, "A%2BB") + answers + letterCounts);
    }

    void expectBars(const std::array<double, 4>& heights)
    {
        // The bars stand on a common foot at 465.1, so a bar 180 high has its top at 285.1.
        // Heights are in the order a, b, c, d.
        tap("resultsregister.graphresponsesa");
        for (char letter = 'a'; const double height : heights) {
            const auto bar = app.get(QString("feedbackgraph.bar") + letter++);
            EXPECT_NEAR(bar.height, height, 0.001);
            EXPECT_NEAR(bar.y, 465.1 - height, 0.001);
        }
        // Closes the graph, so that the register can be used, and the graph opened again, after
        // the check.
        tap("feedbackgraph.savesubject");
    }
};

TEST_F(ResultsRegisterTest, PagesThroughALargeClassAndResetsOnTheWayOut)
{
    openHub("PHYSICS", "11B");
    collect("abcdpad");
    EXPECT_FALSE(inView("resultsregister.addtolist"));

    EXPECT_EQ(entranceAfter("studentforward.studentforwardbutton", "resultsregister"), 800);
    EXPECT_EQ(service.last(results), (Variables{{"userid", "1"},
                                                {"subject", "PHYSICS"},
                                                {"classname", "11B"},
                                                {"centrevalue", "DEMO"},
                                                {"choice", "1"},
                                                {"responses1", "A"},
                                                {"responses2", "B"},
                                                {"responses3", "C"},
                                                {"responses4", "D"},
                                                {"studentnumber", "33"}}));
    // Four rows here after 32 on the first page make the 36 sent as the total on the way out.
    EXPECT_EQ(text("pagenumber"), "Screen 2");
    EXPECT_TRUE(inView(row(4, "studentname")));
    EXPECT_FALSE(inView(row(5, "studentname")));
    EXPECT_FALSE(inView("studentforward"));
    // The shares are of the letters given, 4 + 20 + 6 + 3 = 33, and not of the 36 students. The
    // full height is 360, so the first bar is about 43.6.
    expectBars({360.0 * 4 / 33, 360.0 * 20 / 33, 360.0 * 6 / 33, 360.0 * 3 / 33});

    EXPECT_EQ(entranceAfter("studentback", "resultsregister"), -800);
    // Going back a page stays within the register, so nothing may be reset yet. The next press of
    // the same button leaves it, and that one resets.
    EXPECT_EQ(service.count("resetresults2.php"), 0);

    app.press("studentback");
    app.awaitReplies();
    app.advance(1s);
    EXPECT_EQ(app.get("feedbackoption").x, -800);
    EXPECT_EQ(service.last("resetresults2.php"), (Variables{{"userid", "1"},
                                                            {"subject", "PHYSICS"},
                                                            {"classname", "11B"},
                                                            {"choice", "1"},
                                                            {"total", "36"},
                                                            {"centreid", "DEMO"}}));
    // Counts the whole table without a filter, so a reset that reached beyond its own subject and
    // class would show.
    EXPECT_EQ(service.sql("SELECT count(*) FROM feedback_answers").at(0).at(0), "64")
        << "those of MATHS stay";
}

TEST_F(ResultsRegisterTest, ARefusedResetWaitsForRecovery)
{
    openHub();
    collect("abcdpad");
    service.answerStatus("resetresults2.php", "false");
    tap("studentback");
    EXPECT_TRUE(app.isBlocked());

    tap("crashed");
    EXPECT_TRUE(inView(row(32, "studentname")));
}

TEST_F(ResultsRegisterTest, ColoursRowsByFeelingAndShowsOneAnswerWhole)
{
    // The wording counts inside a longer answer, and with its capitals: a small i gives picture 1.
    // The second case also holds the words of the first, yet must give 3, so the confused wording
    // goes before the happy one.
    const std::pair<const char*, int> cases[] = {
        {"Now I am really happy with this topic", 4},
        {"I am really happy with this but I am a little confused", 3},
        {"I am really not happy with this", 2},
        {"i am really happy with this", 1},
        {"1%2B1", 1},
    };
    QStringList answers;
    for (const auto& each : cases)
        answers += each.first;
    answerWith(answers);
    openHub();
    collect("writtenpad");

    for (int number = 1; const auto& [answer, picture] : cases)
        EXPECT_EQ(app.get(row(number++, "deletestudenthighlight")).picture, picture) << answer;
    EXPECT_FALSE(inView("resultsregister.graphresponsesa") || inView("resultsregister.graphresponsesb"));

    tap(row(5, "studentresponse"));
    // The name is shown as it came, while %2B in the answer is turned into a plus.
    EXPECT_EQ(text("feedbackviewer.targetdate"), "A%2BB");
    EXPECT_EQ(text("feedbackviewer.targetcomment"), "1+1");
    EXPECT_TRUE(app.isBlocked());
    app.press("feedbackviewer.savesubject");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(ResultsRegisterTest, DrawsTheSharesOnceInAVisit)
{
    openHub("PHYSICS", "11B");
    collect("abcdpad");
    // No letters at all give flat bars rather than a division by zero. What is empty, no number or
    // negative counts as none, so 5 of 5 fills 360. Counts beyond 32 bits still share evenly, and
    // 3 of 6 gives 180.
    const std::pair<QStringList, std::array<double, 4>> cases[] = {
        {{"0", "0", "0", "0"}, {0, 0, 0, 0}},
        {{"", "5", "many", "-3"}, {0, 360, 0, 0}},
        {QStringList(4, "99999999999"), {90, 90, 90, 90}},
        {{"3", "1", "0", "2"}, {180, 60, 0, 120}},
    };
    for (const auto& [letterCounts, heights] : cases) {
        answerWith({}, letterCounts);
        tap("crashed");
        expectBars(heights);
    }

    // The service gives its own counts again, but turning the page keeps the bars drawn from the
    // last prepared reply.
    service.restore(results);
    tap("studentforward.studentforwardbutton");
    expectBars({180, 60, 0, 120});
}

} // namespace
