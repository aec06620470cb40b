/*
 * Runs a quiz as a loop of requests: first the number of questions, then a card at a time. Each
 * card fills the viewer and opens it; the next button closes it and asks for the following card.
 * The busy overlay goes up at the start and stays until the last card is passed or the viewer is
 * closed.
 */
#include "screens/quizzes/QuizRun.h"

#include "screens/quizzes/Shares.h"
#include "service/Escaping.h"
#include "service/Numbers.h"

namespace {

// A card holds the question, the answers, and how many chose each.
constexpr int firstAnswer = 1;
// With four answers, items 1 to 4 are the answers, 5 to 8 the counts, and a card has 9 items.
constexpr int firstCount = firstAnswer + answerCount;
constexpr int cardSize = firstCount + answerCount;

} // namespace

void QuizRun::enter()
{
    viewer().button("savesubject").arm({this, &QuizRun::newquestionquizbuttonpress});
    viewer().closeOn("closebutton", [this] { hidebusyoverlay(); });
}

void QuizRun::quizload(const QString& quizId)
{
    quizloadnumber = quizId;
    showbusyoverlay();
    request("quizcount3.php", state().groupAndCentreForm().add("testname", quizloadnumber))
        .onStatus({this, &QuizRun::onLoginCompletequizzes4});
}

void QuizRun::onLoginCompletequizzes4(const QString& count)
{
    quizcount = leadingInteger(count);
    // Zero, because the number is raised before each request, which makes the first card 1.
    quizcardnumber = 0;
    retrievemyquizinformation();
}

void QuizRun::retrievemyquizinformation()
{
    ++quizcardnumber;
    viewer().text("quizitem").setValue(QString("Quiz question: %1").arg(quizcardnumber));
    // With a count of 3, the fourth call ends the run here while the viewer is closed. A count of
    // 0 ends it before the viewer ever opens.
    if (quizcount && quizcardnumber > *quizcount) {
        hidebusyoverlay();
        return;
    }

    const Form form{{"userid", state().iduser},           {"subject", state().subjectfocus},
                    {"testname", quizloadnumber},         {"classname", state().classfocus},
                    {"centrevalue", state().centrevalue}, {"cardnumber", quizcardnumber}};
    request("quizinfo2.php", form).onList({this, &QuizRun::onLoginCompletemyquizinfo}, cardSize);
}

void QuizRun::onLoginCompletemyquizinfo(const ListReply& card)
{
    const auto inCapitals = [&](int position) { return unescapetext(card.at(position).toUpper()); };

    AnswerCounts counts;
    for (int answer = 0; answer < answerCount; ++answer)
        counts.at(answer) = card.integer(firstCount + answer);
    const auto shares = sharesOf(counts);

    viewer().text("question").setValue(inCapitals(0));
    for (int answer = 0; answer < answerCount; ++answer) {
        // Answer 0 gives the letter a, and so the texts answera and apercentage.
        const QString letter(QChar('a' + answer));
        viewer().text("answer" + letter).setValue(inCapitals(firstAnswer + answer));
        viewer().text(letter + "percentage").setValue(shares.at(answer));
    }
    viewer().open();
}

void QuizRun::newquestionquizbuttonpress()
{
    // Waits for the viewer to close, so that its number does not change while it is still in view.
    viewer().close().then({this, &QuizRun::retrievemyquizinformation});
}
