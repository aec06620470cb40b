/*
 * Keeps multiple-choice quizzes for teachers' groups and records which answer each student picks.
 * The shared Assessments object finds quizzes and checks who may use them, while the functions
 * here handle the questions, which requests name by position for showing and answering but by id
 * for editing and deleting. Answers arrive through the student command, go into quiz_answers as
 * numbers, and come back as counts in showQuestion.
 */
#include "localservice/Assessments.h"
#include "localservice/Feature.h"

#include <array>
#include <random>

namespace school {
namespace {

constexpr Assessments quizzes("quiz");
constexpr int answerCount = 4;

/// A question and its answers A to D.
using Texts = std::array<std::string, 1 + answerCount>;

/// The columns of questionsOf().
enum Column { questionText, questionId, firstAnswer, columnCount = firstAnswer + answerCount };

// The SELECT must keep to the order of Column. Ordering by id fixes the question numbers, so
// questionAt finds for a student the same question that the teacher sees under that number.
Database::Rows questionsOf(Database& db, Id quiz)
{
    return db.rows("SELECT question, id, a, b, c, d FROM quiz_questions WHERE quiz = ? ORDER BY id", {quiz});
}

/// The question whose number in the quiz the variable holds.
Database::Row questionAt(const Call& call, Id quiz, const std::string& variable)
{
    const auto questions = questionsOf(call.db, quiz);
    // Question 1 is at index 0. A quiz without questions gives the limits 1 to 0, so no number is
    // accepted.
    return questions[call.number(variable, 1, std::ssize(questions)) - 1];
}

std::span<const std::string> answersOf(const Database::Row& question)
{
    // The span points into the row and copies nothing, so the row must outlive it. It starts at
    // column 2 and covers the four answers.
    return std::span(question).subspan(firstAnswer);
}

Id addQuestion(Database& db, Id quiz, const Texts& texts)
{
    // The new id is returned for addSampleQuiz, which needs it to record answers; saveQuestion
    // ignores it.
    return db.insert("INSERT INTO quiz_questions (quiz, question, a, b, c, d) VALUES (?, ?, ?, ?, ?, ?)",
                     {quiz, texts[0], texts[1], texts[2], texts[3], texts[4]});
}

void recordAnswer(Database& db, Id question, Id student, int choice)
{
    // REPLACE lets a repeated answer take over the row with the same key instead of failing on it.
    db.run("REPLACE INTO quiz_answers VALUES (?, ?, ?)", {question, student, choice});
}

Texts textsIn(const Call& call)
{
    Texts texts;
    // The names must stay in the order of Texts, the question first and then A to D, because
    // addQuestion and editQuestion bind the texts by index. A name too many would make at() throw.
    for (std::size_t at = 0; const char* name : {"question", "answera", "answerb", "answerc", "answerd"})
        texts.at(at++) = call.item(name, Holds::writing);
    return texts;
}

Id quizToChange(const Call& call)
{
    // This call is made for its check alone, and its result is dropped. The quiz has to pass both
    // as one of the group's and as one that the teacher owns before its id is returned.
    quizzes.ofGroup(call, groupInCentre(call), "testnumber");
    return quizzes.owned(call, "testnumber");
}

Reply saveQuiz(Call& call)
{
    call.text("yeargroup");
    quizzes.add(call.db, groupInCentre(call), call.item("testname"));
    return Reply::done();
}

Reply countQuestions(Call& call)
{
    return Reply::status(
        std::ssize(questionsOf(call.db, quizzes.ofGroup(call, groupInCentre(call), "testname"))));
}

Reply showQuestion(Call& call)
{
    const Group group = groupInCentre(call);
    const auto question = questionAt(call, quizzes.ofGroup(call, group, "testname"), "cardnumber");
    // Choices are fetched for the question as a whole. Passing the group's roster to namesByChoice
    // ties them to the students of this class, and the reply gives the size of each set of names,
    // not the names.
    const auto choices = call.db.rows("SELECT student, choice FROM quiz_answers WHERE question = ?",
                                      {std::stoll(question[questionId])});

    List list;
    list.add(question[questionText]).add(answersOf(question));
    for (const auto& names : namesByChoice(roster(call.db, group), choices, answerCount))
        list.add(std::ssize(names));
    return Reply::list(list);
}

Reply listQuestions(Call& call)
{
    constexpr int size = Assessments::pageSize;
    const auto all = questionsOf(call.db, quizzes.ofGroup(call, groupInCentre(call), "websitenumber1"));
    // The first question is counted from 1: screen 1 starts at 1 and screen 2 at size + 1.
    const auto shown = page(all, (call.number("screennumber", 1) - 1) * size + 1, size, columnCount);

    // Titles and ids come first with the total of all questions, and the answers follow question
    // by question. titlesAndIds takes the rows as they are, with the text and id in front.
    List list = titlesAndIds(shown, std::ssize(all));
    for (const auto& question : shown)
        list.add(answersOf(question));
    return Reply::list(list);
}

Reply saveQuestion(Call& call)
{
    // The order in which the two arguments are worked out does not matter, since both finish
    // before addQuestion inserts the row.
    addQuestion(call.db, quizToChange(call), textsIn(call));
    return Reply::done();
}

Reply editQuestion(Call& call)
{
    const Texts texts = textsIn(call);
    // Matching on the quiz as well as the id stops a teacher's right to one quiz from reaching a
    // question in another. A mismatch changes no row, and the check on the count reports it.
    const int changed = call.db.run(
        "UPDATE quiz_questions SET question = ?, a = ?, b = ?, c = ?, d = ? WHERE id = ? AND quiz = ?",
        {texts[0], texts[1], texts[2], texts[3], texts[4], call.number("questionnumber"),
         quizToChange(call)});
    require(changed == 1, "that question is not in the quiz");
    return Reply::done();
}

Reply deleteQuestion(Call& call)
{
    // The request names no quiz here, so quizToChange cannot be used. The subquery looks up the
    // owner of the question's own quiz, and a foreign or unknown question deletes nothing.
    const int deleted = call.db.run(
        "DELETE FROM quiz_questions WHERE id = ? AND (SELECT owner FROM assessments a WHERE a.id = quiz) = ?",
        {call.number("quizqudelete"), teacherOf(call).id});
    require(deleted == 1, "that is none of the teacher's questions");
    return Reply::done();
}

void answerQuestion(Call& call)
{
    const Account student = commandingStudent(call);
    // The student is settled first because the quiz is looked up for that student. The letters
    // below must stand in the order of the answer columns.
    const auto question = questionAt(call, quizzes.namedBy(call, student), "question");
    recordAnswer(call.db, std::stoll(question[questionId]), student.id,
                 choiceIn(call, "answer", {"A", "B", "C", "D"}));
}

struct SampleQuestion {
    Texts texts;
    /// What most of the class chose, from 1.
    int favourite;
};

void addSampleQuiz(Database& db, const Group& group, const std::string& title,
                   const std::vector<SampleQuestion>& questions)
{
    const Id quiz = quizzes.add(db, group, title);
    const auto members = roster(db, group);
    // Seeding with the quiz id gives the same answers again for a quiz with the same id.
    std::minstd_rand random(quiz);
    for (const auto& [texts, favourite] : questions) {
        const Id question = addQuestion(db, quiz, texts);
        // Half of the draws take the favourite outright and the rest pick evenly among all four
        // answers, so the favourite gets about 1/2 + 1/8, or five in eight.
        for (const Member& member : members)
            recordAnswer(db, question, member.student,
                         random() % 2 ? favourite : 1 + int(random() % answerCount));
    }
}

void addSample(Database& db)
{
    const Group maths = sampleGroup(db, "MATHS", "10A");
    // This group has the same subject and class as maths but another teacher, so ANGLES belongs to
    // a colleague.
    const Group colleagues = groupNamed(db, accountNamed(db, "teacher", "DEMO", "COLLEAGUE"), "MATHS", "10A");

    // The number after each question's texts is the favourite, and it is also the right answer:
    // three quarters of 48 is 36, the third choice. The table itself does not store which answer
    // is right.
    addSampleQuiz(
        db, maths, "NUMBER WARM UP",
        {{{"What is three quarters of 48?", "12", "32", "36", "64"}, 3},
         {{"Which of these is a prime number?", "51", "57", "59", "91"}, 3},
         {{"What is 1/2 %2B 1/3?", "2/5", "5/6", "1/6", "2/6"}, 2},
         {{"Write 0.35 as a fraction in its simplest form.", "7/20", "35/100", "3/5", "1/35"}, 1},
         {{"What is the highest common factor of 24 and 36?", "4", "6", "72", "12"}, 4},
         {{"Round 4.567 to two significant figures.", "4.5", "4.6", "4.57", "4.56"}, 2},
         {{"What is the cube root of 64?", "4", "8", "16", "32"}, 1},
         {{"Share £40 in the ratio 3 : 5. How much is the larger share?", "£8", "£15", "£24", "£25"}, 4},
         {{"What is 2 to the power of 0?", "0", "1", "2", "It has no value"}, 2}});
    addSampleQuiz(db, colleagues, "ANGLES",
                  {{{"What do the angles of a triangle add up to?", "90°", "180°", "270°", "360°"}, 2},
                   {{"Which angles between parallel lines add up to 180°?", "Alternate angles",
                     "Corresponding angles", "Co-interior angles", "Vertically opposite angles"},
                    3}});
    addSampleQuiz(db, maths, "EQUATIONS", {{{"Solve 3x - 4 = 11.", "x = 3", "x = 5", "x = 7", "x = 15"}, 2}});
    addSampleQuiz(db, maths, "SEQUENCES", {{{"What is term 10 of 4n - 1?", "30", "36", "39", "41"}, 3}});
    addSampleQuiz(db, maths, "AREA",
                  {{{"A square has sides of 6. What is its area?", "12", "18", "24", "36"}, 4}});
    addSampleQuiz(db, maths, "PROBABILITY",
                  {{{"Two coins are tossed. How likely are two heads?", "1/4", "1/3", "1/2", "3/4"}, 1}});
    addSampleQuiz(db, maths, "GRAPHS", {{{"What is the gradient of y = 5 - 2x?", "5", "2", "-2", "-5"}, 3}});
    addSampleQuiz(db, maths, "PYTHAGORAS",
                  {{{"The shorter sides are 5 and 12. How long is the third?", "7", "13", "17", "169"}, 2}});
    // A quiz without questions, for which countQuestions returns 0.
    addSampleQuiz(db, maths, "END OF TERM", {});
    addSampleQuiz(db, sampleGroup(db, "PHYSICS", "11B"), "FORCES",
                  {{{"What is the unit of force?", "Joule", "Watt", "Newton", "Pascal"}, 3}});
}

} // namespace

Feature quizzesFeature()
{
    return {
        .scripts = {{"quizzesget3.php", [](Call& call) { return quizzes.list(call); }},
                    {"quizzessave3.php", saveQuiz},
                    {"quizdeletedelete2.php", [](Call& call) { return quizzes.remove(call, "quizdelete"); }},
                    {"quizcount3.php", countQuestions},
                    {"quizinfo2.php", showQuestion},
                    {"quizquestionsget2.php", listQuestions},
                    {"quizquestionssave2.php", saveQuestion},
                    {"quizquestionsedit2.php", editQuestion},
                    {"quizqudeletedelete.php", deleteQuestion}},
        .studentCommands =
            {{"quiz", "--centre DEMO --user ADAMSK --subject MATHS --title ANGLES --question 1 --answer B",
              answerQuestion}},
        .addSample = addSample,
    };
}

} // namespace school
