/*
 * Collects answers from a class and runs a contest to buzz first. Student commands write: logging
 * in and answering both go through record, and buzz claims the contest. The teacher's scripts then
 * count, list or reset what is stored. Answers are kept by group and choice, so a group's lettered
 * and written collections stay apart, and being logged in simply means having a row, with or
 * without an answer.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <algorithm>
#include <array>

namespace school {
namespace {

constexpr int pageSize = 32;
// These numbers are stored in the choice column and are also what the scripts send, so they must
// not change.
constexpr std::int64_t abcd = 1;
constexpr std::int64_t written = 2;

/// One of a group's two collections.
struct Collection {
    Id group;
    std::int64_t choice;
};

// Scripts differ in the variable that carries the centre, hence the parameter: resetCollection
// passes centreid and the others take the default.
Group checkedGroup(const Call& call, const std::string& centreVariable = "centrevalue")
{
    const Group group = groupOf(call);
    requireCentre(call, group.teacher, centreVariable);
    return group;
}

Collection collectionOf(const Call& call, const std::string& centreVariable = "centrevalue")
{
    return {.group = checkedGroup(call, centreVariable).id, .choice = call.number("choice", abcd, written)};
}

/// Name and answer of everyone who is logged in. A latecomer moves nobody to another page.
Database::Rows answersOf(Database& db, const Collection& collection)
{
    // Row ids follow the order of logging in. Since record updates a row in place, answering later
    // does not move a student in the list.
    return db.rows(R"(SELECT name, answer FROM feedback_answers JOIN accounts ON accounts.id = student
                      WHERE teaching_group = ? AND choice = ? ORDER BY feedback_answers.id)",
                   {collection.group, collection.choice});
}

std::int64_t countOf(const Database::Rows& answers, const std::string& answer)
{
    return std::ranges::count_if(answers, [&](const Database::Row& row) { return row[1] == answer; });
}

/// Logs the student in. An empty answer leaves the one before.
void record(Database& db, const Collection& collection, Id student, const std::string& answer)
{
    // An empty answer becomes NULL, and coalesce then keeps what was stored. A student who logs
    // in, answers B and logs in again still has B. The conflict clause depends on a unique key
    // over group, choice and student.
    db.run(
        R"(INSERT INTO feedback_answers (teaching_group, choice, student, answer) VALUES (?, ?, ?, nullif(?, ''))
              ON CONFLICT DO UPDATE SET answer = coalesce(excluded.answer, answer))",
        {collection.group, collection.choice, student, escaped(answer)});
}

Reply countAnswers(Call& call)
{
    const auto answers = answersOf(call.db, collectionOf(call));
    // Sends those logged in and then those who have answered: 30 rows with 4 blank give 30 and 26.
    // This relies on a NULL answer reading back as an empty string.
    return Reply::list(List().add(std::ssize(answers)).add(std::ssize(answers) - countOf(answers, "")));
}

Reply listAnswers(Call& call)
{
    const auto answers = answersOf(call.db, collectionOf(call));
    const auto shown = page(answers, call.number("studentnumber", 1), pageSize, 2);
    List list;
    list.addColumn(shown, 0).addColumn(shown, 1);
    // The caller names the four texts to count. The counts cover the whole collection, not only
    // the page shown, and match whole answers exactly.
    for (int letter = 1; letter <= 4; ++letter)
        list.add(countOf(answers, call.filledItem(numbered("responses", letter))));
    return Reply::list(list);
}

Reply resetCollection(Call& call)
{
    const Collection collection = collectionOf(call, "centreid");
    call.number("total");
    call.db.run("DELETE FROM feedback_answers WHERE teaching_group = ? AND choice = ?",
                {collection.group, collection.choice});
    return Reply::done();
}

Reply nameWinner(Call& call)
{
    const Group group = checkedGroup(call);
    const auto winner = call.db.row(
        "SELECT name FROM fastest_fingers JOIN accounts ON id = winner WHERE teaching_group = ?", {group.id});
    // Gives the winner's name once somebody has buzzed, and the teacher's own id until then.
    return winner ? Reply::status(winner->front()) : Reply::status(group.teacher.id);
}

Reply resetContest(Call& call)
{
    // With the row gone, the next buzz can win.
    call.db.run("DELETE FROM fastest_fingers WHERE teaching_group = ?", {groupOf(call).id});
    return Reply::done();
}

Reply listNames(Call& call)
{
    Database::Rows names;
    // Wraps each name in a row of one column, the shape that pick and addColumn work on.
    for (const Member& member : roster(call.db, checkedGroup(call)))
        names.push_back({member.name});
    const auto shown = pick(names, call.numbers("studentnumber", pageSize), 1);
    return Reply::list(List().addColumn(shown, 0).add(std::ssize(names)));
}

/// The commanding student, and the group of theirs that --teacher, --subject and --class name.
std::pair<Id, Id> studentAndGroup(const Call& call)
{
    const Account student = commandingStudent(call);
    const Account teacher = accountNamed(call.db, "teacher", student.centre, call.text("teacher"));
    const Group group = groupNamed(call.db, teacher, call.text("subject"), call.text("class"));
    // Stops a student from logging in, answering or buzzing in a class that they are not on the
    // roster of.
    require(std::ranges::count(roster(call.db, group), student.id, &Member::student) == 1,
            "that student is not in the class");
    return {student.id, group.id};
}

std::int64_t padOf(const Call& call)
{
    const std::string& pad = call.text("pad");
    require(pad == "abcd" || pad == "written", "the pad is abcd or written");
    return pad == "abcd" ? abcd : written;
}

void logIn(Call& call)
{
    const auto [student, group] = studentAndGroup(call);
    // The empty answer creates the row, or leaves an existing one as it was.
    record(call.db, {group, padOf(call)}, student, "");
}

void answerPad(Call& call)
{
    const auto [student, group] = studentAndGroup(call);
    const std::string& answer = call.text("answer", Holds::writing);
    require(!answer.empty(), "the answer is empty");
    // A written answer may be any text that is not empty. For letters the length is tested first,
    // because AB also sorts between A and D.
    require(padOf(call) == written || (answer.size() == 1 && answer >= "A" && answer <= "D"),
            "the answer is A, B, C or D");
    record(call.db, {group, padOf(call)}, student, answer);
}

void buzz(Call& call)
{
    const auto [student, group] = studentAndGroup(call);
    // The first insert for a group wins and later ones change nothing, provided that the table
    // allows one row for each group.
    call.db.run("INSERT INTO fastest_fingers VALUES (?, ?) ON CONFLICT DO NOTHING", {group, student});
}

void addSample(Database& db)
{
    // The empty entries, here and among the sentences, make students who are logged in but have
    // not answered.
    constexpr std::array letters{"B", "B", "A", "B", "C", "B", "", "D", "B", "C", "B"};
    constexpr std::array sentences{
        "I am really happy with this",
        "x = 4, y = -1",
        "I am a little confused",
        "I am really happy with this",
        "I added the equations to get 5x = 20, so x = 4. Then I put that into the first one: 8 + y = 7, so y = -1.",
        "I am really not happy with this",
        "x = 4, y = 1",
        "",
        "I am a little confused about when to add & when to subtract",
    };
    const auto collect = [&](const Group& group, std::int64_t choice, std::span<const char* const> answers) {
        // The answers repeat when the class is longer than the list: with 11 letters, the twelfth
        // student gets the first again.
        for (std::size_t count = 0; const Member& member : roster(db, group))
            record(db, {group.id, choice}, member.student, answers[count++ % answers.size()]);
    };
    collect(sampleGroup(db, "MATHS", "10A"), abcd, letters);
    collect(sampleGroup(db, "MATHS", "10A"), written, sentences);
    collect(sampleGroup(db, "PHYSICS", "11B"), abcd, letters);
}

} // namespace

Feature feedbackFeature()
{
    // The two polled scripts only read, so asking them repeatedly changes nothing. The usage lines
    // name accounts and classes of the sample school and should keep step with it.
    return {
        .scripts = {{.path = "feedbackcountb2.php", .answer = countAnswers, .isPolled = true},
                    {.path = "feedbackfastchecking2.php", .answer = nameWinner, .isPolled = true},
                    {"feedbackstudentnamec.php", listAnswers},
                    {"resetresults2.php", resetCollection},
                    {"feedbackfastreset.php", resetContest},
                    {"studentnameb2.php", listNames}},
        .studentCommands =
            {{"login",
              "--centre DEMO --user ADAMSK --teacher TEACHER --subject MATHS --class 10A --pad written",
              logIn},
             {"answer",
              "--centre DEMO --user ADAMSK --teacher TEACHER --subject MATHS --class 10A --pad abcd --answer B",
              answerPad},
             {"buzz", "--centre DEMO --user ADAMSK --teacher TEACHER --subject MATHS --class 10A", buzz}},
        .addSample = addSample,
    };
}

} // namespace school
