/*
 * Keeps skills tests, each with a title and eight numbered places for skills, and the colour that
 * each student gave to a skill. Teachers write tests through saveTest and saveNewTest, which both
 * pass the full set of skills to setSkills. Ratings arrive through the student command rateSkill
 * and hang on the id of the skill, not on its wording. The analysis and the lists of names read
 * them back in the same order, by skill and then by colour.
 */
#include "localservice/Assessments.h"
#include "localservice/Feature.h"

#include <algorithm>
#include <array>
#include <random>

namespace school {
namespace {

constexpr Assessments tests("skills test");
constexpr int skillCount = 8;
// Colours are stored as 1 to 3 for red, amber and green. The words in rateSkill must keep that
// order.
constexpr int colourCount = 3;

/// Empty where the test has no skill.
using Skills = std::array<std::string, skillCount>;

/// The eight skills and then the title.
List sheetOf(Database& db, Id test)
{
    // Numbers in the table start at 1. A number without a row leaves its place empty, so the title
    // always follows eight values.
    Skills skills;
    for (const auto& row : db.rows("SELECT number, skill FROM test_skills WHERE test = ?", {test}))
        skills.at(std::stoi(row[0]) - 1) = row[1];
    return List().add(skills).addColumn(db.rows("SELECT title FROM assessments WHERE id = ?", {test}), 0);
}

/// A reworded skill keeps its ratings; an emptied one takes them with it.
void setSkills(Database& db, Id test, const Skills& skills)
{
    // All eight places are visited, so a skill that is missing from the new set is removed and
    // does not linger from the earlier one.
    for (int number = 1; number <= skillCount; ++number) {
        // The update in place keeps the id of the row, which the ratings refer to. A REPLACE would
        // delete the row and insert it under a new id, and the ratings would lose their skill.
        if (const std::string& skill = skills.at(number - 1); skill.empty())
            db.run("DELETE FROM test_skills WHERE test = ? AND number = ?", {test, number});
        else
            db.run("INSERT INTO test_skills (test, number, skill) VALUES (?, ?, ?)"
                   " ON CONFLICT DO UPDATE SET skill = excluded.skill",
                   {test, number, skill});
    }
}

Skills skillsIn(const Call& call)
{
    Skills skills;
    for (int number = 1; number <= skillCount; ++number)
        skills.at(number - 1) = call.item(numbered("testresult", number), Holds::writing);
    return skills;
}

/// The names under red, amber and green. Totals and registers both come from here, and so agree.
auto namesByColour(Database& db, const std::vector<Member>& members, Id test, std::int64_t skillNumber)
{
    // A place without a skill has no row to join, so it yields no ratings. The roster is passed
    // along so that the names come from the present members.
    const auto ratings =
        db.rows("SELECT student, colour FROM test_skills s JOIN skill_ratings r ON r.skill = s.id"
                " WHERE test = ? AND number = ?",
                {test, skillNumber});
    return namesByChoice(members, ratings, colourCount);
}

void recordRating(Database& db, Id skill, Id student, int colour)
{
    db.run("REPLACE INTO skill_ratings VALUES (?, ?, ?)", {skill, student, colour});
}

Reply loadTest(Call& call)
{
    return Reply::list(sheetOf(call.db, tests.owned(call, "testnumber")));
}

Reply saveTest(Call& call)
{
    // The test is looked up first, and both writes below use the id found here.
    const Id test = tests.owned(call, "testnumber");
    call.text("yeargroup");
    call.db.run("UPDATE assessments SET title = ? WHERE id = ?", {call.item("testname"), test});
    setSkills(call.db, test, skillsIn(call));
    return Reply::done();
}

/// Its `testnumber` is that of the test last opened, and is ignored.
Reply saveNewTest(Call& call)
{
    call.text("yeargroup");
    // The test has to be added before its skills, which need its id.
    setSkills(call.db, tests.add(call.db, groupInCentre(call), call.item("testname")), skillsIn(call));
    return Reply::done();
}

Reply analyse(Call& call)
{
    const Group group = groupInCentre(call, "centreid");
    const Id test = tests.ofGroup(call, group, "testnumber");
    const auto members = roster(call.db, group);

    List list = sheetOf(call.db, test);
    // The counts follow the eight skills and the title as 8 × 3 = 24 numbers: red, amber and green
    // of skill 1, then those of skill 2, and so on.
    for (int number = 1; number <= skillCount; ++number) {
        for (const auto& names : namesByColour(call.db, members, test, number))
            list.add(std::ssize(names));
    }
    return Reply::list(list);
}

Reply listByColour(Call& call)
{
    constexpr std::size_t registerRows = 32;

    const Group group = groupInCentre(call, "centreid");
    // The number is a position among the 24 counts of the analysis. For 8 the place is 7, which
    // gives skill 7 / 3 + 1 = 3 and colour 7 % 3 = 1, so amber.
    const auto place = call.number("ragnumber", 1, skillCount * colourCount) - 1;
    const auto names = namesByColour(call.db, roster(call.db, group),
                                     tests.ofGroup(call, group, "testnumber"), place / colourCount + 1);
    const auto& coloured = names.at(place % colourCount);
    // The list is cut or filled to exactly 32 rows. The count in the analysis is not cut, so it
    // can be higher than the number of names here.
    return Reply::list(
        List().add(std::span(coloured).first(std::min(coloured.size(), registerRows))).padTo(registerRows));
}

void rateSkill(Call& call)
{
    const Account student = commandingStudent(call);
    // The student gives the number of the skill, but ratings are stored by id. A number whose
    // place is empty finds no id and stops before anything is recorded.
    const auto skill = call.db.number("SELECT id FROM test_skills WHERE test = ? AND number = ?",
                                      {tests.namedBy(call, student), call.number("skill", 1, skillCount)});
    recordRating(call.db, found(skill, "skill"), student.id,
                 choiceIn(call, "colour", {"red", "amber", "green"}));
}

void addSampleTest(Database& db, const Group& group, const std::string& title, const Skills& skills)
{
    const Id test = tests.add(db, group, title);
    setSkills(db, test, skills);

    const auto members = roster(db, group);
    // The seed is the id of the test, so tests differ from each other while the same id gives the
    // same ratings again.
    std::minstd_rand random(test);
    int difficulty = 0;
    // The order matters because the difficulty rises by one with each skill.
    for (const auto& skill : db.rows("SELECT id FROM test_skills WHERE test = ? ORDER BY number", {test})) {
        for (const Member& member : members) {
            // The first skill gets 8 to 19, which divides to 2 to 4 and is clamped to amber or
            // green. The eighth gets 1 to 12, where 1 to 7 end up red, 8 to 11 amber and only 12
            // green.
            const int confidence = 8 + int(random() % 12) - difficulty;
            recordRating(db, std::stoll(skill[0]), member.student,
                         std::clamp(confidence / 4, 1, colourCount));
        }
        ++difficulty;
    }
}

void addSample(Database& db)
{
    const Group maths = sampleGroup(db, "MATHS", "10A");
    // The colleague has the same subject and class, so this sample includes two teachers with
    // tests for one class.
    const Group colleagues = groupNamed(db, accountNamed(db, "teacher", "DEMO", "COLLEAGUE"), "MATHS", "10A");

    addSampleTest(db, maths, "ALGEBRA",
                  {"Collect like terms", "Expand a single bracket", "Solve a linear equation",
                   "Expand and simplify a pair of brackets", "Change the subject of a formula",
                   "Factorise a quadratic expression",
                   "Solve two simultaneous equations by elimination and check the answer by substitution",
                   "Complete the square"});
    // Three skills leave the other five places empty, which setSkills treats as nothing to store.
    addSampleTest(db, colleagues, "CIRCLES",
                  {"Name the parts of a circle", "Find a circumference", "Find the area of a sector"});
    addSampleTest(db, maths, "STATISTICS", {"Find the mean from a table", "Draw a box plot"});
    addSampleTest(db, sampleGroup(db, "PHYSICS", "11B"), "CIRCUITS",
                  {"Draw a circuit diagram", "Work out a resistance"});
}

} // namespace

Feature skillsFeature()
{
    // The example command names the sample test ALGEBRA and its first skill, so it has to be
    // changed along with addSample.
    return {
        .scripts = {{"skillstestgetd.php", [](Call& call) { return tests.list(call); }},
                    {"skillstestdelete.php", [](Call& call) { return tests.remove(call, "datenumber"); }},
                    {"skillstestedit.php", loadTest},
                    {"skillstestsaved.php", saveTest},
                    {"skillstestsavef.php", saveNewTest},
                    {"skillstestanalysisb.php", analyse},
                    {"ragregisterb.php", listByColour}},
        .studentCommands =
            {{"skill", "--centre DEMO --user ADAMSK --subject MATHS --title ALGEBRA --skill 1 --colour green",
              rateSkill}},
        .addSample = addSample,
    };
}

} // namespace school
