/*
 * Runs a class forum: teachers list, post, delete and answer topics, and students answer by
 * command. A topic belongs to a subject and class, not to one teacher, so colleagues at the same
 * centre who teach that class see each other's. The listing and the single lookup apply this rule
 * in separate queries, topicsOf and questionOf, which must agree. Every answer is stored by
 * addAnswer, which refuses empty text.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <array>

namespace school {
namespace {

constexpr int topicsOnPage = 8;
constexpr int answersOnPage = 32;

/// Title, creator and id of the subject's topics in the classes that the asker teaches. Oldest first, so that
/// a colleague's new topic changes no item number between the list and a delete.
Database::Rows topicsOf(const Call& call)
{
    const Account teacher = teacherOf(call);
    requireCentre(call, teacher);
    // The centre compared is the author's, which keeps out topics for a class of the same name at
    // another school. In SQLite, CROSS JOIN also fixes the order of the loops: the teacher's
    // groups, then their topics, then the authors.
    return call.db.rows(R"(SELECT title, name, t.id FROM teaching_groups
                           CROSS JOIN forum_topics t USING (subject, class)
                           CROSS JOIN accounts a ON a.id = author
                           WHERE teacher = ? AND subject = ? AND centre = ? ORDER BY t.id)",
                        {teacher.id, call.text("subject"), teacher.centre});
}

/// The question of the topic that `choice` names, which must be among those that the teacher is listed.
std::string questionOf(const Call& call, const Account& teacher)
{
    // Applies the teacher and centre conditions of topicsOf to one id. The subject is not
    // compared, so a topic from another class that the teacher takes is found as well.
    const auto topic = call.db.row(R"(SELECT question FROM forum_topics t
                                      JOIN teaching_groups USING (subject, class)
                                      JOIN accounts a ON a.id = author
                                      WHERE t.id = ? AND teacher = ? AND centre = ?)",
                                   {call.number("choice"), teacher.id, teacher.centre});
    return found(topic, "topic").front();
}

Id addTopic(Database& db, const Group& group, const std::string& title, const std::string& question)
{
    return db.insert(
        "INSERT INTO forum_topics (author, subject, class, title, question) VALUES (?, ?, ?, ?, ?)",
        {group.teacher.id, group.subject, group.className, title, question});
}

void addAnswer(Database& db, Id topic, Id author, const std::string& answer)
{
    require(!answer.empty(), "the answer is empty");
    db.run("INSERT INTO forum_answers (topic, author, answer) VALUES (?, ?, ?)", {topic, author, answer});
}

Reply listTopics(Call& call)
{
    const auto topics = topicsOf(call);
    // The caller sends up to eight item numbers, and the 3 is the number of columns that topicsOf
    // selects.
    const auto shown = pick(topics, call.numbers("datenumber", topicsOnPage), 3);
    List list;
    for (const auto& topic : shown)
        list.add(topic[0]).add(topic[1]);
    // Title and creator go out in pairs, then the number of all topics, then the ids of those
    // shown. These ids are what the answer scripts expect back as choice.
    return Reply::list(list.add(std::ssize(topics)).addColumn(shown, 2));
}

Reply postTopic(Call& call)
{
    addTopic(call.db, groupOf(call), call.filledItem("titletext"),
             call.filledItem("question", Holds::writing));
    return Reply::done();
}

Reply deleteTopic(Call& call)
{
    const auto topics = topicsOf(call);
    // Here datenumber is a position in the list and not an id: 3 means the element at index 2.
    // After a delete, later topics move up by one, so a caller must count afresh.
    const auto& topic = topics.at(call.number("datenumber", 1, std::ssize(topics)) - 1);
    call.db.run("DELETE FROM forum_topics WHERE id = ?", {topic[2]});
    return Reply::done();
}

Reply listAnswers(Call& call)
{
    // Comes first because it also checks that this teacher may see the topic, before any answers
    // are read.
    const std::string question = questionOf(call, teacherOf(call));
    const auto answers =
        call.db.rows(R"(SELECT name, answer FROM forum_answers JOIN accounts ON accounts.id = author
                                         WHERE topic = ? ORDER BY forum_answers.id)",
                     {call.number("choice")});
    const auto shown = page(answers, call.number("studentnumber", 1), answersOnPage, 2);
    // Names, then answers, then the number of all answers, and the question last.
    return Reply::list(List().addColumn(shown, 0).addColumn(shown, 1).add(std::ssize(answers)).add(question));
}

Reply postAnswer(Call& call)
{
    const Account teacher = teacherOf(call);
    // Called for its check alone. Without it, an answer could be added to any topic whose id was
    // sent.
    questionOf(call, teacher);
    addAnswer(call.db, call.number("choice"), teacher.id, call.item("answer", Holds::writing));
    return Reply::done();
}

/// Answers the newest topic with that title in the student's own class of the subject.
void answerTopic(Call& call)
{
    const Account student = commandingStudent(call);
    // Enrolment supplies the student's class. Sorting by falling id puts the newest topic first,
    // so when two share a title the later one gets the answer.
    const auto topic = call.db.number(R"(SELECT t.id FROM enrolments
                                         JOIN forum_topics t USING (subject, class)
                                         JOIN accounts a ON a.id = author
                                         WHERE student = ? AND subject = ? AND title = ? AND centre = ?
                                         ORDER BY t.id DESC)",
                                      {student.id, call.text("subject"), call.text("topic"), student.centre});
    // Text from a command passes through escaped before it is stored, whereas postAnswer stores
    // what the script was sent.
    addAnswer(call.db, found(topic, "topic in that student's class"), student.id,
              escaped(call.text("answer", Holds::writing)));
}

void addSample(Database& db)
{
    constexpr std::array opinions{
        "Elimination, it's quicker",
        "Substitution if y is on its own",
        "I draw both graphs first",
        "Elimination. I number the equations, make the x terms match & subtract, then check in the one I didn't use.",
        "Whichever avoids fractions",
        "Substitution, fewer sign slips",
        "Not sure yet. Can we do another?",
    };
    constexpr std::pair<const char*, const char*> laterTopics[] = {
        {"PERCENTAGES", "A price rises by 10% and then falls by 10%. Is it back where it started?"},
        {"PRIME NUMBERS", "Why isn't 1 a prime number?"},
        {"PYTHAGORAS", "Where could you use Pythagoras' theorem outside school?"},
        {"AVERAGES", "When is the median a fairer average than the mean?"},
        {"PROBABILITY", "A coin lands on heads five times running. What happens next?"},
        {"SEQUENCES", "What comes after 1, 2, 4? Give two answers, each with its rule."},
        {"CIRCLE THEOREMS", "Which theorem do you find hardest to spot?"},
        {"REVISION TIPS", "What helped you most before the last test?"},
    };

    const Group group = sampleGroup(db, "MATHS", "10A");
    const Id topic = addTopic(db, group, "SIMULTANEOUS EQUATIONS",
                              escaped("Elimination or substitution: which method do you prefer, and why?"));
    // Seven opinions go round the class, so the eighth student repeats the first.
    for (std::size_t count = 0; const Member& member : roster(db, group))
        addAnswer(db, topic, member.student, escaped(opinions[count++ % opinions.size()]));
    addAnswer(db, topic, group.teacher.id, "Well argued. We will try both on Friday.");

    // The colleague teaches the same subject and class, which is why these topics show up in both
    // teachers' lists.
    const Group colleagues = groupNamed(db, accountNamed(db, "teacher", "DEMO", "COLLEAGUE"), "MATHS", "10A");
    // Every third topic is the colleague's: PYTHAGORAS and SEQUENCES. With the one above that
    // makes nine, one more than a page holds.
    for (int count = 0; const auto& [title, question] : laterTopics)
        addTopic(db, ++count % 3 == 0 ? colleagues : group, title, escaped(question));
}

} // namespace

Feature forumFeature()
{
    return {
        .scripts = {{"forumget2.php", listTopics},
                    {"forumnew.php", postTopic},
                    {"forumdelete2.php", deleteTopic},
                    {"forumstudentname.php", listAnswers},
                    {"forumnew2.php", postAnswer}},
        .studentCommands =
            {{"answer-topic",
              "--centre DEMO --user ADAMSK --subject MATHS --topic PERCENTAGES --answer 'No, 1% lower'",
              answerTopic}},
        .addSample = addSample,
    };
}

} // namespace school
