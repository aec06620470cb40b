/*
 * Answers a teacher's requests about teaching groups: it counts, lists, adds, changes and deletes
 * them, keeps the homework set for a group, and compares a class with others of its centre,
 * subject and year. A handler reads the request's variables from the Call, works on the tables
 * through call.db and gives back a Reply. Four handlers share the list from groupsOf, and
 * loadTutorGroup and tutorYear count on its first row being the tutor group. groupsFeature ties
 * script names to handlers and passes on addSample, which fills in demonstration groups.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <random>

namespace school {
namespace {

/// The teacher's groups as subject, class and year; the tutor group first.
Database::Rows groupsOf(Call& call)
{
    // Ordering by id after is_tutor keeps the places of the other groups steady from one request
    // to the next, which matters because listGroups is asked for rows by number.
    return call.db.rows(
        "SELECT subject, class, year FROM teaching_groups WHERE teacher = ? ORDER BY is_tutor DESC, id",
        {teacherOf(call).id});
}

std::string yearIn(const Call& call, const std::string& name)
{
    // A year left empty is stored as "0", so the column gets a number in text form either way.
    return call.item(name).empty() ? "0" : call.item(name);
}

void addGroup(Database& db, Id teacher, const std::string& subject, const std::string& className,
              const std::string& year)
{
    // A group that clashes with an existing row under a unique key is skipped without an error, so
    // adding the same group twice still gets the normal reply.
    db.run(
        "INSERT INTO teaching_groups (teacher, subject, class, year) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
        {teacher, subject, className, year});
}

void setTutorGroup(Database& db, Id teacher, const std::string& className, const std::string& year)
{
    // This changes an existing row and never inserts one. The subject stays as it is, and a
    // teacher without a tutor row is passed over silently.
    db.run("UPDATE teaching_groups SET class = ?, year = ? WHERE teacher = ? AND is_tutor",
           {className, year, teacher});
}

Reply countGroups(Call& call)
{
    // The tutor group is left out of the count: with it and six other groups the reply is 6.
    return Reply::status(std::ssize(groupsOf(call)) - 1);
}

Reply listGroups(Call& call)
{
    auto itemNumbers = call.numbers("subjectnumber", 5);
    // The numbers go up by one because pick counts rows from 1: a requested 0 becomes 1, the tutor
    // group's row.
    for (auto& number : itemNumbers)
        ++number; // this list alone counts from 0
    const auto shown = pick(groupsOf(call), itemNumbers, 3);
    // The reply goes column by column: the subjects of the shown rows, then their classes, then
    // their years.
    return Reply::list(List().addColumn(shown, 0).addColumn(shown, 1).addColumn(shown, 2));
}

Reply addClass(Call& call)
{
    addGroup(call.db, teacherOf(call).id, call.filledItem("addsubject"), call.filledItem("addclass"),
             yearIn(call, "addyear"));
    return Reply::done();
}

Reply saveClass(Call& call)
{
    // groupNamed takes the subject before the class, so here `classname` carries the subject and
    // `classname2` the class. Both serve to find the group; the year is what changes.
    const Group group = groupNamed(call.db, teacherOf(call), call.text("classname"), call.text("classname2"));
    call.db.run("UPDATE teaching_groups SET year = ? WHERE id = ?", {yearIn(call, "yeargroup"), group.id});
    return Reply::done();
}

/// Takes with the group all that its teacher kept for that subject and class, but no student's grades.
Reply deleteClass(Call& call)
{
    const Group group = groupOf(call);
    // run gives the number of rows changed, so a tutor group, which the condition spares, yields 0
    // and stops the request. This has to come before the other deletes, or a refused request would
    // already have lost the desks and cards.
    require(call.db.run("DELETE FROM teaching_groups WHERE id = ? AND NOT is_tutor", {group.id}) == 1,
            "the tutor group stays");

    // The keys come from the copy in `group`, which outlives its row. Each statement below must
    // name its columns in this order: teacher, subject, class.
    const Database::Parameters keys{group.teacher.id, group.subject, group.className};
    for (const char* statement : {
             "DELETE FROM desks WHERE teacher = ? AND subject = ? AND class = ?",
             "DELETE FROM revision_cards WHERE owner = ? AND subject = ? AND class = ?",
             "DELETE FROM mind_maps WHERE owner = ? AND subject = ? AND class = ?",
             "DELETE FROM forum_topics WHERE author = ? AND subject = ? AND class = ?",
             "DELETE FROM assessments WHERE owner = ? AND subject = ? AND class = ?",
         })
        call.db.run(statement, keys);
    return Reply::done();
}

Reply loadTutorGroup(Call& call)
{
    // at throws when the teacher has no groups at all. Cells 1 and 2 are the class and the year,
    // as groupsOf selects them.
    const auto tutorGroup = groupsOf(call).at(0);
    return Reply::list(List().add(tutorGroup[1]).add(tutorGroup[2]));
}

Reply saveTutorGroup(Call& call)
{
    setTutorGroup(call.db, teacherOf(call).id, call.item("classname"), yearIn(call, "yeargroup"));
    return Reply::done();
}

Reply tutorYear(Call& call)
{
    return Reply::status(groupsOf(call).at(0)[2]);
}

Reply interestingFact(Call& call)
{
    // The array takes its size from the list, so a fact can be added without changing a count. The
    // adjacent literals at the end join into one entry; a comma between them would split it into
    // fragments.
    constexpr std::array facts{
        "In a class of 23, it is more likely than not that two students share a birthday.",
        "An octopus has three hearts, and its blood is blue.",
        "Venus takes longer to turn once on its axis than to go once round the Sun.",
        "Light from the Sun takes a little over eight minutes to reach the Earth.",
        "The equals sign was first used in 1557, by a Welshman who was tired of writing \"is equal to\".",
        "Cleopatra lived closer in time to the Moon landing than to the building of the Great Pyramid.",
        "The Greenwich meridian was chosen as the world's prime meridian at a conference in Washington in 1884. "
        "Twenty-five nations sent delegates: twenty-two voted for Greenwich, San Domingo voted against, and France "
        "and Brazil abstained. France went on using the Paris meridian for its own maps and clocks until 1911, and "
        "even then it called its time Paris Mean Time, slowed by nine minutes and twenty-one seconds, rather than "
        "name Greenwich. The line itself has moved too: the one that satellites use today runs about a hundred "
        "metres east of the brass strip in the courtyard of the Royal Observatory.",
    };
    // The account is not used, since the fact does not depend on it; the lookup is made for its
    // own check.
    teacherOf(call);
    // The remainder is an index from 0 to size - 1, so at cannot throw here.
    return Reply::status(facts.at(std::random_device()() % facts.size()));
}

Reply loadHomework(Call& call)
{
    const auto homework = call.db.row("SELECT day, month, task FROM homework_tasks WHERE teaching_group = ?",
                                      {groupOf(call).id});
    // A group without homework gets three empty cells for day, month and task, so the reply has
    // the same length in both cases.
    return Reply::list(List().add(homework.value_or(Database::Row(3))));
}

Reply saveHomework(Call& call)
{
    const Group group = groupOf(call);
    requireCentre(call, group.teacher);
    call.text("yeargroup");
    // The results are dropped because number is called for its range check. The text is stored as
    // it was sent, which keeps a leading zero such as that of "03". Day and month are checked
    // apart, so 31 passes with month 2.
    call.number("dueday", 1, 31);
    call.number("duemonth", 1, 12);
    // REPLACE removes a row that clashes on a unique key before it inserts, so saving again
    // overwrites instead of failing.
    call.db.run("REPLACE INTO homework_tasks VALUES (?, ?, ?, ?)",
                {group.id, call.text("dueday"), call.text("duemonth"), call.item("task", Holds::writing)});
    return Reply::done();
}

/// To one decimal place; empty when there is nothing to take the mean of.
std::string mean(const std::vector<double>& values)
{
    if (values.empty())
        return {};
    // Rounding happens in whole tenths, with halves going away from zero. For 5, 6 and 6 the sum
    // 17 gives 170 / 3 = 56.67, so 57 tenths, written as 5.7.
    const double tenths = std::round(std::reduce(values.begin(), values.end()) * 10 / double(values.size()));
    char text[32];
    // Adding 0.0 turns a negative zero into a plain one. A mean of -0.04 is -0.4 tenths, which
    // rounds to -0.0 and would otherwise be written as "-0.0".
    const auto written = std::to_chars(text, std::end(text), tenths / 10 + 0.0, std::chars_format::fixed, 1);
    return written.ec == std::errc() ? std::string(text, written.ptr) : "";
}

/// The ten figures of one class. A student counts as graded with both a current grade and a target.
void addFigures(List& list, const std::vector<Member>& members)
{
    std::vector<double> currents, targets, gaps, premiumGaps;
    for (const Member& member : members) {
        // A student without both values is skipped here but still counts in the first figure, the
        // size of the class.
        const auto current = gradeValue(member.current);
        const auto target = gradeValue(member.target);
        if (!current || !target)
            continue;
        currents.push_back(*current);
        targets.push_back(*target);
        gaps.push_back(*current - *target);
        if (member.pp)
            premiumGaps.push_back(gaps.back());
    }

    const auto graded = std::ssize(gaps);
    const auto above = std::ranges::count_if(gaps, [](double gap) { return gap > 0; });
    const auto on = std::ranges::count(gaps, 0.0);
    // Those below target are what remains, so above, on and below always add up to the graded
    // students.
    list.add(std::ssize(members)).add(graded).add(above).add(on).add(graded - above - on);
    // This is the share at or above target in whole per cent: 2 of 3 gives 67. It stays empty when
    // nobody is graded, which avoids a division by zero.
    list.add(graded == 0 ? "" : std::to_string(std::lround(100.0 * double(above + on) / double(graded))));
    // mean gives an empty text for an empty vector, so a class without grades still fills its ten
    // places and the classes after it do not shift.
    list.add(mean(currents)).add(mean(targets)).add(mean(gaps)).add(mean(premiumGaps));
}

/// The classes of the group's centre, subject and year that have students; the group's own first.
Reply compareClasses(Call& call)
{
    // `rows` both limits the query and sets the width of the block of names. `figures` must equal
    // the number of items that addFigures adds, or the final padding comes out wrong.
    constexpr int rows = 12;
    constexpr int figures = 10;

    Group group = groupOf(call);
    requireCentre(call, group.teacher);
    call.text("yeargroup");
    // The comparison `class <> ?` is 0 for the group's own class and 1 for the others, which puts
    // its own first.
    const auto classes =
        call.db.rows(R"(SELECT DISTINCT class FROM enrolments
                                         JOIN students ON students.id = student
                                         JOIN accounts ON accounts.id = student
                                         WHERE subject = ? AND year = ? AND centre = ? AND class IS NOT NULL
                                         ORDER BY class <> ?, class LIMIT ?)",
                     {group.subject, group.year, group.teacher.centre, group.className, rows});

    List list;
    // The names are filled up with "0" to twelve, so three classes are followed by nine zeros. The
    // query's limit keeps the subtraction from going below zero.
    list.addColumn(classes, 0).add(Database::Row(rows - classes.size(), "0"));
    for (const auto& className : classes) {
        // The local group changes its class name alone, so each roster is read for the same
        // teacher, subject and year.
        group.className = className[0];
        addFigures(list, roster(call.db, group));
    }
    // The full length is 12 names and 12 times 10 figures, 132 items. Three classes fill 42 of
    // them, and padding makes up the rest.
    return Reply::list(list.padTo(rows + rows * figures));
}

void addSample(Database& db)
{
    const Id teacher = accountNamed(db, "teacher", "DEMO", "TEACHER").id;
    // setTutorGroup only updates, so the account must already have its tutor row here.
    setTutorGroup(db, teacher, "10T", "10");
    addGroup(db, teacher, "MATHS", "10A", "10");
    addGroup(db, teacher, "MATHS", "8C", "8");
    addGroup(db, teacher, "PHYSICS", "11B", "11");
    addGroup(db, teacher, "COMPUTING", "9D", "9");
    addGroup(db, teacher, "MATHS", "13F", "13");
    addGroup(db, teacher, "SCIENCE", "7E", "7");

    // The colleague shares MATHS 10A with the first teacher, which gives the sample a class with
    // two teachers.
    const Id colleague = accountNamed(db, "teacher", "DEMO", "COLLEAGUE").id;
    addGroup(db, colleague, "MATHS", "10A", "10");
    addGroup(db, colleague, "MATHS", "10B", "10");

    // MATHS 10A has to be added before this, because its id is looked up here.
    db.run(
        "INSERT INTO homework_tasks VALUES (?, '14', '03', 'Finish the worksheet on simultaneous equations')",
        {sampleGroup(db, "MATHS", "10A").id});
}

} // namespace

Feature groupsFeature()
{
    return {
        .scripts = {{"subjecttotalb.php", countGroups},
                    {"subjectnamee.php", listGroups},
                    {"addclass2.php", addClass},
                    {"editclasssavec.php", saveClass},
                    {"delclass.php", deleteClass},
                    {"edittutor2.php", loadTutorGroup},
                    {"edittutorsave2.php", saveTutorGroup},
                    {"checktutorhasbeenset2.php", tutorYear},
                    {"interestingfact.php", interestingFact},
                    {"homeworknamec.php", loadHomework},
                    {"homeworksetter2.php", saveHomework},
                    {"performancecomparison2.php", compareClasses}},
        .addSample = addSample,
    };
}

} // namespace school
