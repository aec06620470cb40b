/*
 * Drives the quiz screens from the class menu against the test service, then checks both what the
 * screens show and what the service was sent. The first test works on the percentage arithmetic
 * alone. The others start at openQuizzes, which leads to the list of quizzes; from there a quiz
 * can be run, edited or deleted, and the fixture's helpers build the row paths and the variables
 * to expect. The last test leaves the screens out and calls the service's scripts directly, to
 * show that the service itself refuses what the screens don't offer.
 */
#include "app/AppController.h"
#include "platform/Items.h"
#include "screens/quizzes/Shares.h"
#include "support/Colours.h"
#include "support/ScreenTest.h"

#include <QFont>
#include <QQuickItem>

#include <cmath>

namespace {

// Shares are cut, not rounded: 2 of 7 is 28.57 per cent and shows as 28.5%, 1 of 7 is 14.28 and
// shows as 14.2%. Four shares can therefore add up to less than 100, here 99.7. A whole share has
// no decimal.
TEST(Shares, AreCutToTenthsOfAPerCent)
{
    // The 1 and 998 of 999 give 0.1001 and 99.899 per cent, close to where rounding would show.
    // Four counts of a thousand million add up to more than a signed 32-bit integer holds. With no
    // answers at all there is nothing to divide by, and one absent or negative count sets all four
    // shares to 0%.
    const std::pair<AnswerCounts, QString> cases[] = {
        {{2, 2, 2, 1}, "28.5% 28.5% 28.5% 14.2%"},
        {{23, 17, 0, 0}, "57.5% 42.5% 0% 0%"},
        {{1, 0, 0, 998}, "0.1% 0% 0% 99.8%"},
        {{3, 0, 0, 0}, "100% 0% 0% 0%"},
        {{1'000'000'000, 1'000'000'000, 1'000'000'000, 1'000'000'000}, "25% 25% 25% 25%"},
        {{0, 0, 0, 0}, "0% 0% 0% 0%"},
        {{5, std::nullopt, 3, 2}, "0% 0% 0% 0%"},
        {{5, -4, 0, 0}, "0% 0% 0% 0%"},
    };
    for (const auto& [counts, expected] : cases) {
        const auto shares = sharesOf(counts);
        EXPECT_EQ(QStringList(shares.begin(), shares.end()).join(' '), expected);
    }
}

struct QuizzesTest : ScreenTest {
    void openQuizzes(const QString& subject = "MATHS", const QString& className = "10A")
    {
        openGroup(subject, className);
        tap("classmenu.globalrevision");
        tap("feedbackoption.quizpad");
    }

    // The number is the row on the page in view, from 1, not the quiz's id: after paging on,
    // quiz(1) is the ninth quiz.
    static QString quiz(int number, const QString& part = "importantsubject")
    {
        return QString("quizzes.importantwebsite%1.%2").arg(number).arg(part);
    }
    static QString question(int number, const QString& part = "importantsubject")
    {
        return QString("quizquestions.importantwebsite%1.%2").arg(number).arg(part);
    }

    // Takes the first match, so the title has to be in the sample data and should belong to one
    // quiz.
    std::string idOf(const std::string& title)
    {
        return service.sql("SELECT id FROM assessments WHERE title = ?", {title}).at(0).at(0);
    }

    // The variables that requests made from MATHS 10A have in common. Inserting leaves a key that
    // is already there, so a value given by the caller wins.
    static Variables inMaths(Variables more)
    {
        more.insert({{"userid", "1"}, {"subject", "MATHS"}, {"classname", "10A"}, {"centrevalue", "DEMO"}});
        return more;
    }
};

TEST_F(QuizzesTest, PagesThroughTheQuizzesAndBackToTheHub)
{
    openQuizzes();
    EXPECT_EQ(text("quizzes.subjecttitle"), "10A");
    EXPECT_EQ(text(quiz(2)), "ANGLES");
    // The first quiz is the signed-in teacher's own and the second a colleague's, so only the
    // first may offer editing and deleting.
    for (const char* ownersOnly : {"editsubject", "deletedate"}) {
        EXPECT_TRUE(inView(quiz(1, ownersOnly)));
        EXPECT_FALSE(inView(quiz(2, ownersOnly)));
    }

    tap("forward.forwardbutton");
    // With eight rows to a page, the second page asks for items 9 to 16.
    EXPECT_EQ(service.last("quizzesget3.php").at("websitenumber8"), "16");
    EXPECT_EQ(text(quiz(1)), "END OF TERM");
    // Nine quizzes in all: one is left for the second page, and no arrow leads further. The delete
    // test below relies on the same number.
    EXPECT_FALSE(inView(quiz(2)));
    EXPECT_FALSE(inView("forward"));

    // The first press goes back a page within the list and the second leaves for the hub; both
    // must bring their screen in from the same side.
    EXPECT_EQ(entranceAfter("quizzesback", "quizzes"), -800);
    EXPECT_EQ(entranceAfter("quizzesback", "feedbackoption"), -800);
}

TEST_F(QuizzesTest, TheTutorGroupsListHasNoTitle)
{
    openQuizzes("TUTOR");
    EXPECT_EQ(text("quizzes.subjecttitle"), " ");
    EXPECT_TRUE(inView("quizzes.emptynotice"));
}

TEST_F(QuizzesTest, ANewQuizIsSavedOnceAndThePageKept)
{
    openQuizzes();
    // Works from the second page, so that a return to the first page after saving would be
    // noticed.
    tap("forward.forwardbutton");
    tap("quizzes.addtolist");
    app.type("quiznew.quiztitle", "DROPPED");
    // Saves while the form is closing. That press must do nothing, which the count of one save at
    // the end also covers.
    app.press("quiznew.closebutton");
    app.press("quiznew.savesubject");
    app.advance(600ms);

    tap("quizzes.addtolist");
    EXPECT_EQ(text("quiznew.quiztitle"), "");
    app.type("quiznew.quiztitle", "SURDS, set 2");
    // Pressed twice with no wait between, which must still save once.
    app.press("quiznew.savesubject");
    tap("quiznew.savesubject");
    EXPECT_EQ(service.count("quizzessave3.php"), 1);
    // The comma and the word "set" are taken out of the title but the spaces round them stay, so
    // two spaces remain before the 2.
    EXPECT_EQ(service.last("quizzessave3.php"), inMaths({{"yeargroup", "10"}, {"testname", "SURDS  2"}}));
    // The second page held one quiz, so the new one is its second row if the page was kept.
    EXPECT_EQ(text(quiz(2)), "SURDS  2");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(QuizzesTest, ADeleteGoesOnceByIdAndLeadsToTheFirstPage)
{
    // Looked up first, because the title can't be found once the quiz has gone.
    const std::string id = idOf("END OF TERM");
    openQuizzes();
    tap(quiz(1, "deletedate"));
    // Yes pressed straight after No must not delete, as the message is already on its way out.
    app.press("quizdeletedeletemessage.nobutton");
    tap("quizdeletedeletemessage.yesbutton");

    tap("forward.forwardbutton");
    tap(quiz(1, "deletedate"));
    EXPECT_EQ(text("quizdeletedeletemessage.titletext"), "END OF TERM");
    // Only the first of these presses may count: the second must not send another delete, and the
    // No comes too late to stop it.
    for (const QString button : {"yesbutton", "yesbutton", "nobutton"})
        app.press("quizdeletedeletemessage." + button);
    app.settle();

    EXPECT_EQ(service.count("quizdeletedelete2.php"), 1);
    EXPECT_EQ(service.last("quizdeletedelete2.php"), (Variables{{"userid", "1"}, {"quizdelete", id}}));
    // The delete happened on the second page, yet the list now shows its first. Eight quizzes are
    // left, which fill one page, so the arrow has gone.
    EXPECT_EQ(text(quiz(1)), "NUMBER WARM UP");
    EXPECT_FALSE(inView("forward"));
}

TEST_F(QuizzesTest, RunsAColleaguesQuizWithEachStudentsLatestAnswer)
{
    // Clears the sample answers, so that the shares below come from these four commands alone.
    service.sql("DELETE FROM quiz_answers");
    for (const auto& [user, answer] :
         {std::pair("ADAMSK", "A"), {"ADAMSK", "C"}, {"CLARKEZ", "B"}, {"HALLL", "B"}})
        service.school().runStudentCommand("quiz", {{"centre", "DEMO"},
                                                    {"user", user},
                                                    {"subject", "MATHS"},
                                                    {"title", "ANGLES"},
                                                    {"question", "2"},
                                                    {"answer", answer}});
    openQuizzes();
    tap(quiz(2, "gotolink"));
    EXPECT_EQ(text("quizquestionviewer.quizitem"), "Quiz question: 1");
    // Three presses without a wait: the first moves on to question 2, and the other two must
    // neither skip a question nor close the run.
    for (const QString button : {"savesubject", "savesubject", "closebutton"})
        app.press("quizquestionviewer." + button);
    app.settle();

    EXPECT_TRUE(app.isBlocked());
    EXPECT_EQ(service.last("quizinfo2.php"), inMaths({{"testname", idOf("ANGLES")}, {"cardnumber", "2"}}));
    EXPECT_EQ(text("quizquestionviewer.answerc"), "CO-INTERIOR ANGLES");
    // ADAMSK's A was replaced by a later C, so three answers count: two for B, cut to 66.6%, and
    // one for C, cut to 33.3%. Counting all four would give A 25% and B 50%.
    EXPECT_EQ(text("quizquestionviewer.apercentage"), "0%");
    EXPECT_EQ(text("quizquestionviewer.bpercentage"), "66.6%");
    EXPECT_EQ(text("quizquestionviewer.cpercentage"), "33.3%");

    // Question 2 is the last one, so moving on ends the run.
    tap("quizquestionviewer.savesubject");
    EXPECT_FALSE(inView("quizquestionviewer"));
    EXPECT_FALSE(app.isBlocked());

    tap(quiz(2, "gotolink"));
    // Moving on while the viewer closes must ask for nothing, so the last card requested is still
    // the first one of this new run.
    app.press("quizquestionviewer.closebutton");
    tap("quizquestionviewer.savesubject");
    EXPECT_EQ(service.last("quizinfo2.php").at("cardnumber"), "1");
    EXPECT_FALSE(app.isBlocked());
}

TEST_F(QuizzesTest, ARunsTextsStayOnTheirLinesAndALongAnswerScrollsWholeInItsBox)
{
    const QString longAnswer = QString("long words ").repeated(181) + "end";
    // 181 times 11 characters and 3 more make 1994; the check keeps the length from changing
    // unnoticed.
    ASSERT_EQ(longAnswer.size(), 1994);
    // The reply holds the question, four answers and four counts, in that order. The question has
    // a comma and a plus in their encoded forms, and the viewer shows them as "A, B + C".
    service.answerList("quizinfo2.php",
                       {"a@@@@@@@@@@ b %2b c", longAnswer, "b", "", "d", "1", "1", "1", "1"});
    openQuizzes();
    tap(quiz(1, "gotolink"));
    EXPECT_EQ(text("quizquestionviewer.question"), "A, B + C");
    EXPECT_EQ(text("quizquestionviewer.answera"), longAnswer.toUpper());

    // Each text is centred on its line whatever its height, so y plus half the height has to give
    // the line. The answer left empty isn't measured.
    for (const auto& [name, line] : {std::pair("question", 112.5), {"answerb", 246.5}, {"answerd", 458.75}}) {
        const auto fitted = app.get(QString("quizquestionviewer.") + name);
        EXPECT_DOUBLE_EQ(fitted.y + fitted.height / 2, line) << name;
    }

    // The long answer fills as many whole lines as the 112 pixels about its line hold, starts at its
    // beginning and scrolls to its end.
    const auto drawn = [this](const char* name) { return drawnAt(QString("quizquestionviewer.") + name); };
    // The heights 112.5 and 246.5 are in the stage's units. The distance between them, added to
    // where the question is really drawn, gives the line of the first two answers on the display.
    const double lineOnDisplay = drawn("question").center().y() - 112.5 + 246.5;
    const QQuickItem* const answer =
        findItem(app.app().display().stage().quickItem(), u"quizquestionviewer.answera");
    const double pitch = drawn("answera").height() / answer->property("lineCount").toInt();
    // The box holds whole lines only. With a pitch of 20, 112 pixels hold five lines, 100 pixels
    // in all, so the box begins 50 above the line and, mirrored below, ends 50 beneath it.
    const double boxTop = lineOnDisplay - std::floor(112 / pitch) * pitch / 2;
    const double boxBottom = 2 * lineOnDisplay - boxTop;
    EXPECT_GT(drawn("answera").height(), 8 * 112) << "the answer is laid out whole";
    // Less than one line of the 112 pixels may go unused, or another line would have fitted.
    EXPECT_GT(boxBottom - boxTop, 112 - pitch);

    EXPECT_DOUBLE_EQ(drawn("answera").top(), boxTop);

    const QPointF start(drawn("answera").center().x(), lineOnDisplay);
    // Each drag moves up by 100 pixels in ten small steps, as a finger would. The loop doesn't
    // stop at the end of the text, so the check after it also shows that dragging on doesn't pull
    // the text past the box's bottom.
    for (int drag = 0; drag < 20; ++drag) {
        app.down(start);
        for (int step = 1; step <= 10; ++step)
            app.move(start - QPointF(0, 10 * step));
        app.up(start - QPointF(0, 100));
        app.settle();
    }
    EXPECT_DOUBLE_EQ(drawn("answera").bottom(), boxBottom) << "dragging brings in the end";
    EXPECT_DOUBLE_EQ(drawn("question").center().y(), lineOnDisplay - 246.5 + 112.5)
        << "only the answer moved";

    // The same answer in the next run starts at its beginning again.
    tap("quizquestionviewer.closebutton");
    tap(quiz(1, "gotolink"));
    EXPECT_DOUBLE_EQ(drawn("answera").top(), boxTop);

    // From the keyboard: Tab finds the long answer, the only text that scrolls, and the arrows take it to
    // either end.
    for (int tab = 0; tab < 8 && !scrollsByKeyboard("quizquestionviewer.answera"); ++tab)
        app.key(Qt::Key_Tab);
    // Without the keyboard on the answer, the arrow keys below would prove nothing.
    ASSERT_TRUE(scrollsByKeyboard("quizquestionviewer.answera"));
    for (int step = 0; step < 40; ++step)
        app.key(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(drawn("answera").bottom(), boxBottom);
    for (int step = 0; step < 40; ++step)
        app.key(Qt::Key_Up);
    EXPECT_DOUBLE_EQ(drawn("answera").top(), boxTop);
}

TEST_F(QuizzesTest, AQuestionOfAnyLengthShowsWholeInItsBoxAndScrolls)
{
    const QString question = "quizquestionviewer.question";
    const QStringList answers = {"a", "b", "c", "d", "1", "1", "1", "1"};
    // An empty question first, so that the picture taken next shows the viewer with everything but
    // the question and can serve as the background to compare with.
    service.answerList("quizinfo2.php", QStringList{""} + answers);
    openQuizzes();
    tap(quiz(1, "gotolink"));
    const QImage empty = app.shot();
    // Between the title and the answers' cards, across the answers.
    QQuickItem* const stage = app.app().display().stage().quickItem();
    // The percentage lies directly on its answer's card, so its parent gives the card's area.
    const QRectF firstCard = drawnAt(*findItem(stage, u"quizquestionviewer.apercentage")->parentItem());
    const QRectF secondCard = drawnAt(*findItem(stage, u"quizquestionviewer.bpercentage")->parentItem());
    const double top = drawnAt("quizquestionviewer.quizitem").bottom();
    const QRectF room(firstCard.left(), top, secondCard.right() - firstCard.left(), firstCard.top() - top);
    // Works back from the second answer's line to the question's line on the display, since an
    // empty question offers nothing to measure.
    const double line = drawnAt("quizquestionviewer.answerb").center().y() - 246.5 + 112.5;
    tap("quizquestionviewer.closebutton");

    // The shortest question fits without scrolling; the three longer ones have to scroll, and the
    // longest must still be laid out whole.
    for (const qsizetype length : {29, 1000, 1500, 20000}) {
        SCOPED_TRACE(length);
        const QString typed = plainText(length, "What is the question");
        service.answerList("quizinfo2.php", QStringList{typed} + answers);
        tap(quiz(1, "gotolink"));
        ASSERT_EQ(text(question), typed.toUpper());
        const auto laidOut = app.get(question);
        EXPECT_DOUBLE_EQ(laidOut.y + laidOut.height / 2, 112.5);
        const QQuickItem* const shown = findItem(stage, question);
        EXPECT_FALSE(shown->property("truncated").toBool()) << "shown whole";
        EXPECT_GE(shown->property("font").value<QFont>().pixelSize(), 16);
        // Compared before any scrolling or focus ring changes the picture. Everything outside the
        // room must be the same, pixel for pixel, as with no question.
        EXPECT_EQ(differencesOutside(empty, app.shot(), {room}), 0)
            << "nothing over the title or the answers";

        const QRectF start = drawnAt(question);
        if (length < 100) {
            EXPECT_DOUBLE_EQ(start.center().y(), line);
        } else {
            // It starts at its beginning at the top of a box about its line, and scrolls to its end.
            const double boxTop = start.top();
            // The box lies evenly about its line, so its bottom is its top mirrored: a top of 60
            // and a line of 112.5 give 165.
            const double boxBottom = 2 * line - boxTop;
            EXPECT_GT(start.height(), boxBottom - boxTop);
            EXPECT_GE(boxTop, room.top());
            EXPECT_LE(boxBottom, room.bottom());
            const QPointF from(room.center().x(), line);
            // Stops as soon as the end is in the box; the limit is there for a text that doesn't
            // move.
            for (int drag = 0; drag < 100 && drawnAt(question).bottom() > boxBottom; ++drag) {
                app.down(from);
                for (int step = 1; step <= 10; ++step)
                    app.move(from - QPointF(0, 10 * step));
                app.up(from - QPointF(0, 100));
                app.settle();
            }
            EXPECT_DOUBLE_EQ(drawnAt(question).bottom(), boxBottom) << "dragging brings in the end";

            for (int tab = 0; tab < 8 && !scrollsByKeyboard(question); ++tab)
                app.key(Qt::Key_Tab);
            ASSERT_TRUE(scrollsByKeyboard(question));
            // A strip four pixels high just above the box. More pixels of the ring's colour than
            // the strip is wide means more than one full row of it: for a width of 600, over 600
            // of 2400.
            const QRect aboveTheBox(int(start.left()), int(boxTop) - 4, int(start.width()), 4);
            EXPECT_GT(pixelsOf(app.shot(), aboveTheBox, 0x2450b8), start.width()) << "the focus ring";
            // Up comes first, because dragging left the text at its end. Down then covers the
            // whole way again by keyboard.
            for (int step = 0; step < 500 && drawnAt(question).top() < boxTop; ++step)
                app.key(Qt::Key_Up);
            EXPECT_DOUBLE_EQ(drawnAt(question).top(), boxTop);
            for (int step = 0; step < 500 && drawnAt(question).bottom() > boxBottom; ++step)
                app.key(Qt::Key_Down);
            EXPECT_DOUBLE_EQ(drawnAt(question).bottom(), boxBottom);
        }
        // Closed so that the next length opens a new run, which reads the new reply.
        tap("quizquestionviewer.closebutton");
    }
}

TEST_F(QuizzesTest, ARunCopesWithOddCountsAndShortCards)
{
    openQuizzes();
    // A count of nothing or less opens no run, but one that isn't a number does. That case has to
    // stay last, because the steps after the loop go on in the run it opens.
    for (const auto& [count, isRun] : {std::pair("0", false), {"-3", false}, {"many", true}}) {
        service.answerStatus("quizcount3.php", count);
        tap(quiz(1, "gotolink"));
        EXPECT_EQ(inView("quizquestionviewer"), isRun) << count;
        EXPECT_EQ(app.isBlocked(), isRun) << count;
    }

    // Eight fields where a full card has nine. The first card was loaded before this, so it is the
    // next one that falls short: the viewer closes and the app stays blocked.
    service.answerList("quizinfo2.php", QStringList(8, "1"));
    tap("quizquestionviewer.savesubject");
    EXPECT_FALSE(inView("quizquestionviewer"));
    EXPECT_TRUE(app.isBlocked());
}

TEST_F(QuizzesTest, WritesAndChangesQuestionsOnThePageInView)
{
    // Has quotes, a comma, a percent sign, a plus and an ampersand, which could be lost or misread
    // between form and service. It must come back exactly as typed.
    const QString typed = "What's 5% of \"1,000\" + 2 & 3?";
    openQuizzes();
    tap(quiz(1, "editsubject"));
    EXPECT_EQ(text("quizname"), "NUMBER WARM UP");
    tap("forward.forwardbutton");
    EXPECT_EQ(service.last("quizquestionsget2.php"),
              inMaths({{"websitenumber1", idOf("NUMBER WARM UP")}, {"screennumber", "2"}}));

    tap(question(1, "gotolink"));
    // Opens an existing question first, so that the empty field in the new form below shows that
    // nothing is carried over.
    EXPECT_EQ(text("quizquestionnew.answerd"), "It has no value");
    app.press("quizquestionnew.closebutton");
    app.advance(600ms);
    tap("quizquestions.addtolistb");
    EXPECT_EQ(text("quizquestionnew.answerd"), "");
    app.type("quizquestionnew.question", typed);
    app.type("quizquestionnew.answerb", "1,5");
    app.press("quizquestionnew.savesubject");
    tap("quizquestionnew.savesubject");
    EXPECT_EQ(service.count("quizquestionssave2.php"), 1);
    // The second page held one question, so the new one comes second, on the page that was in
    // view.
    EXPECT_EQ(text(question(2)), typed);

    tap(question(2, "gotolink"));
    EXPECT_EQ(text("quizquestionnew.question"), typed);
    EXPECT_EQ(text("quizquestionnew.answerb"), "1,5");
    app.type("quizquestionnew.question", "Shorter");
    tap("quizquestionnew.savesubject");
    // A comma is sent as a row of @ signs, though the form showed "1,5" both when it was typed and
    // when it was read back.
    EXPECT_EQ(service.last("quizquestionsedit2.php").at("answerb"), "1@@@@@@@@@@5");
    EXPECT_EQ(text(question(2)), "Shorter");
    // The edit replaced the question; saving it as a new one would have made a third row.
    EXPECT_FALSE(inView(question(3)));
}

TEST_F(QuizzesTest, DeletesAQuestionAndGoesBackToTheQuizzes)
{
    openQuizzes();
    tap(quiz(1, "editsubject"));
    tap(question(3, "deletedate"));
    EXPECT_EQ(text("quizqudeletedeletemessage.titletext"), "What is 1/2 + 1/3?");
    // Two presses on Yes, which may delete only one question.
    app.press("quizqudeletedeletemessage.yesbutton");
    tap("quizqudeletedeletemessage.yesbutton");
    EXPECT_EQ(service.count("quizqudeletedelete.php"), 1);
    // The next question moves up into the third row. The second page had just one question, so the
    // arrow goes too.
    EXPECT_TRUE(text(question(3)).startsWith("Write 0.35"));
    EXPECT_FALSE(inView("forward"));

    EXPECT_EQ(entranceAfter("quizquestionsback", "quizzes"), -800);
}

TEST_F(QuizzesTest, RecoveryAfterARefusedSaveReopensTheSameQuiz)
{
    // Set before the quiz is opened, so the save below is answered with "false" and blocks the
    // app.
    service.answerStatus("quizquestionssave2.php", "false");
    openQuizzes();
    tap(quiz(3, "editsubject"));
    tap("quizquestions.addtolistb");
    tap("quizquestionnew.savesubject");
    EXPECT_TRUE(app.isBlocked());

    tap("crashed");
    EXPECT_FALSE(app.isBlocked());
    // The third quiz's own first question is back, so the reload button returned to the quiz being
    // edited rather than to the list of quizzes or another quiz.
    EXPECT_EQ(text(question(1)), "Solve 3x - 4 = 11.");
}

TEST_F(QuizzesTest, TheServiceLetsOnlyTheOwnerChangeAQuiz)
{
    const std::string own = idOf("EQUATIONS");
    const std::string colleagues = idOf("ANGLES");
    const std::string theirQuestion =
        service.sql("SELECT id FROM quiz_questions WHERE quiz = ?", {colleagues})[0][0];
    // Fits both saving and editing, and names the colleague's question whichever quiz is given.
    // With the teacher's own quiz it therefore tests a question that belongs to a different quiz.
    const auto change = [&](const std::string& quizId, const std::string& text) {
        return inMaths({{"testnumber", quizId},
                        {"questionnumber", theirQuestion},
                        {"question", text},
                        {"answera", ""},
                        {"answerb", ""},
                        {"answerc", ""},
                        {"answerd", ""}});
    };
    // Mixes calls on a colleague's quiz or question with calls on the teacher's own quiz that are
    // refused for other reasons, such as a question text with a bare comma, which the screens send
    // encoded.
    const std::pair<const char*, Variables> refused[] = {
        {"quizdeletedelete2.php", {{"userid", "1"}, {"quizdelete", colleagues}}},
        {"quizdeletedelete2.php", {{"userid", "1"}, {"quizdelete", idOf("ALGEBRA")}}},
        {"quizqudeletedelete.php", {{"userid", "1"}, {"quizqudelete", theirQuestion}}},
        {"quizquestionssave2.php", change(colleagues, "Q")},
        {"quizquestionssave2.php", change(own, "Q,")},
        {"quizquestionsedit2.php", change(colleagues, "Q")},
        {"quizquestionsedit2.php", change(own, "Q")},
        {"quizcount3.php", inMaths({{"testname", idOf("FORCES")}})},
        {"quizinfo2.php", inMaths({{"testname", own}, {"cardnumber", "2"}})},
    };
    for (const auto& [script, variables] : refused)
        EXPECT_EQ(service.status(script, variables), "false") << script;

    // The same delete that was refused to user 1 works for user 2. It has to come after the
    // refusals, as it removes the quiz and the question they name.
    EXPECT_EQ(service.status("quizdeletedelete2.php", {{"userid", "2"}, {"quizdelete", colleagues}}), "true");
    // Deleting a quiz also takes away the answers given to its questions.
    EXPECT_THAT(service.sql("SELECT * FROM quiz_answers WHERE question = ?", {theirQuestion}),
                testing::IsEmpty());
}

} // namespace
