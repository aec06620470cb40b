/*
 * Checks the forum behind the feedback hub: its pages of topics, the answers to a topic, and
 * posting and deleting. Each test starts on page 1 of the topics for MATHS. A page takes eight
 * topics or 32 answers, and the expected item numbers follow from that. Sending and deleting go
 * through a double tap, so the request counts also show that the second press is ignored.
 */
#include "screens/FeedbackTest.h"

namespace {

struct ForumTest : FeedbackTest {
    void SetUp() override
    {
        openHub();
        tap("feedbackoption.forumfeedback");
    }

    static QString topic(int number, const QString& part)
    {
        return QString("forumcard.importantdate%1.%2").arg(number).arg(part);
    }

    // The second press follows at once, with no settling in between, so it meets the app while the
    // first is still being handled.
    void doubleTap(const QString& button)
    {
        app.press(button);
        tap(button);
    }

    void post(const QString& title, const QString& question)
    {
        tap("forumcard.addtolist");
        // Joining both texts checks in one step that neither field keeps what was typed for an
        // earlier topic.
        EXPECT_EQ(text("forumview.importantsubject") + text("forumview.importantquestion"), "");
        app.type("forumview.importantsubject", title);
        app.type("forumview.importantquestion", question);
        doubleTap("forumview.submitdate");
    }

    void answer(const QString& typed)
    {
        tap("resultsregister.addtolist");
        EXPECT_EQ(text("forumadd.importantanswer"), "");
        app.type("forumadd.importantanswer", typed);
        doubleTap("forumadd.submitdate");
    }
};

TEST_F(ForumTest, PagesThroughTheTopicsAndBackToTheHub)
{
    EXPECT_EQ(text(topic(4, "importantsubject")), "PYTHAGORAS");
    EXPECT_EQ(text(topic(4, "importantcreator")), "Created by: COLLEAGUE");
    EXPECT_EQ(text("subtitle"), "MATHS") << "the subject's topics, not only 10A's";

    tap("forward.forwardbutton");
    // Slot 8 of page 2 asks for item 8 + 8 = 16. Only one card is filled, as there are nine
    // topics.
    EXPECT_EQ(service.last("forumget2.php").at("datenumber8"), "16");
    EXPECT_FALSE(inView(topic(2, "openforum")) || inView("forward"));

    EXPECT_EQ(entranceAfter("dateback", "forumcard"), -800);
    EXPECT_EQ(entranceAfter("dateback", "feedbackoption"), -800);
}

TEST_F(ForumTest, TopicsWithoutATotalFillOnePage)
{
    // The reply stops after one value. The topic's text is shown just as it came, with %2B left
    // alone, and all eight cards appear, but without a total no further page is offered.
    service.answerList("forumget2.php", {"A%2BB"});
    tap("crashed");
    EXPECT_EQ(text(topic(1, "importantsubject")), "A%2BB");
    EXPECT_TRUE(inView(topic(8, "openforum")));
    EXPECT_FALSE(inView("forward"));
}

TEST_F(ForumTest, PostsAWholeTopicOnceAndStaysOnThePage)
{
    tap("forward.forwardbutton");
    post("TITLE", "");
    post("", "Why?");
    post("NEW 1 ONE", "1+1, isn't it?");

    // The first two posts each lack a title or a question and must not be sent.
    EXPECT_EQ(service.count("forumnew.php"), 1);
    // The title loses its digit, which leaves two blanks in a row. In the question the plus, the
    // comma and the apostrophe each travel as a substitute, and the check of the opened topic
    // shows that they are turned back.
    EXPECT_EQ(service.last("forumnew.php"),
              maths({{"titletext", "NEW  ONE"}, {"question", "1%2B1@@@@@@@@@@ isn----------t it?"}}));
    tap(topic(2, "openforum"));
    EXPECT_EQ(text("resultsregister.question"), "1+1, isn't it?");
    EXPECT_TRUE(inView("resultsregister.emptynotice"));

    student("answer-topic", "BAKERB", {{"topic", "NEW  ONE"}, {"answer", "Yes, 2"}});
    tap("resultsregister.refreshed");
    EXPECT_EQ(text(row(1, "studentresponse")), "Yes, 2");
}

TEST_F(ForumTest, DeletesOneTopicByItsItemNumberAndOnlyAfterYes)
{
    tap("forward.forwardbutton");
    tap(topic(1, "deletedate"));
    EXPECT_EQ(text("forumdeletemessage.titletext"), "REVISION TIPS");
    app.press("forumdeletemessage.nobutton");
    // The message was dismissed with no just before, so this yes must not delete.
    tap("forumdeletemessage.yesbutton");
    EXPECT_EQ(service.count("forumdelete2.php"), 0);

    tap(topic(1, "deletedate"));
    doubleTap("forumdeletemessage.yesbutton");
    EXPECT_EQ(service.count("forumdelete2.php"), 1);
    // Card 1 of page 2 is item 8 + 1 = 9.
    EXPECT_EQ(
        service.last("forumdelete2.php"),
        (Variables{{"userid", "1"}, {"subject", "MATHS"}, {"centrevalue", "DEMO"}, {"datenumber", "9"}}));
    // Eight topics are left, which fill page 1 exactly, so there is no way forward.
    EXPECT_EQ(text(topic(8, "importantsubject")), "CIRCLE THEOREMS");
    EXPECT_FALSE(inView("forward"));

    tap(topic(1, "deletedate"));
    tap("forumdeletemessage.yesbutton");
    // Deleting a topic has to take its answers along.
    EXPECT_THAT(service.sql("SELECT * FROM forum_answers"), testing::IsEmpty());
    tap(topic(1, "openforum"));
    // With the first topic gone, the one with id 2 has moved up to item 1, so the two numbers
    // differ here and a mix-up would show.
    EXPECT_EQ(service.last("forumstudentname.php").at("choice"), "2") << "the id, not the item number";
}

TEST_F(ForumTest, PagesThroughTheAnswersAndShowsOne)
{
    tap(topic(1, "openforum"));
    EXPECT_EQ(text("pagenumber"), "Screen 1");
    EXPECT_EQ(text("hideheader.subtitle"), "MATHS");
    EXPECT_FALSE(inView("resultsregister.graphresponsesa"));
    tap(row(1, "highlightstudent"));
    EXPECT_EQ(text("forumviewer.ownercomment"), "ADAMSK");
    EXPECT_EQ(text("forumviewer.importantanswer"), "Elimination, it's quicker");
    EXPECT_EQ(text("forumviewer.importantquestion"), text("resultsregister.question"));
    tap("forumviewer.submitdate");

    tap("studentforward.studentforwardbutton");
    // Page 2 starts at answer 32 + 1 = 33, which is also the last one.
    EXPECT_EQ(service.last("forumstudentname.php"),
              (Variables{{"userid", "1"}, {"choice", "1"}, {"studentnumber", "33"}}));
    EXPECT_FALSE(inView(row(2, "studentname")) || inView("studentforward"));

    EXPECT_EQ(entranceAfter("studentback", "resultsregister"), 800);
    EXPECT_EQ(text("pagenumber"), "Screen 1");
    EXPECT_EQ(entranceAfter("studentback", "forumcard"), 800);
}

TEST_F(ForumTest, SendsTheTeachersAnswerOnceAndStaysOnThePage)
{
    tap(topic(1, "openforum"));
    tap("studentforward.studentforwardbutton");
    answer("50%, \"yes\" & no");
    answer("");
    EXPECT_EQ(service.count("forumnew2.php"), 1);
    EXPECT_EQ(text(row(2, "studentresponse")), "50%, \"yes\" & no");
    EXPECT_EQ(app.get("resultsregister").x, 0);

    service.answerStatus("forumnew2.php", "false");
    // A single blank is sent, unlike an empty text. The service refuses it here, which blocks the
    // app until it is recovered.
    answer(" ");
    EXPECT_TRUE(app.isBlocked());
    tap("crashed");
    EXPECT_EQ(text(row(1, "studentname")), "ADAMSK");
}

} // namespace
