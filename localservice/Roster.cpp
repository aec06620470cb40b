/*
 * Resolves the variables of a call to accounts and groups, and reads who is in a group and what
 * grades they have. Lookups build on each other: an account is found first, then a group among
 * that teacher's own, and the checks of centre and year compare the call with what was found. The
 * overloads that take a Database instead of a Call serve code that has names rather than
 * variables, such as the sample school.
 */
#include "localservice/Roster.h"

#include "grades/GradeScale.h"

#include <charconv>
#include <cmath>

namespace school {
namespace {

// The role is part of the condition, so a student's id does not pass where a teacher's is
// expected, although both are in one table.
Account accountWithId(const Call& call, const std::string& role, const std::string& variable)
{
    const Id id = call.number(variable);
    const auto row =
        found(call.db.row("SELECT centre, name FROM accounts WHERE id = ? AND role = ?", {id, role}), role);
    return {.id = id, .centre = row[0], .name = row[1]};
}

} // namespace

Account teacherOf(const Call& call, const std::string& variable)
{
    return accountWithId(call, "teacher", variable);
}

Account studentOf(const Call& call, const std::string& variable)
{
    return accountWithId(call, "student", variable);
}

Account commandingStudent(const Call& call)
{
    return accountNamed(call.db, "student", call.text("centre"), call.text("user"));
}

// Only the id is read from the database; centre and name are the arguments that were searched for.
Account accountNamed(Database& db, const std::string& role, const std::string& centre,
                     const std::string& name)
{
    const auto id =
        db.number("SELECT id FROM accounts WHERE role = ? AND centre = ? AND name = ?", {role, centre, name});
    return {.id = found(id, role), .centre = centre, .name = name};
}

void requireCentre(const Call& call, const Account& account, const std::string& variable)
{
    require(call.text(variable) == account.centre, "that is another centre");
}

Group groupOf(const Call& call)
{
    return groupNamed(call.db, teacherOf(call), call.text("subject"), call.text("classname"));
}

Group groupNamed(Database& db, const Account& teacher, const std::string& subject,
                 const std::string& className)
{
    // The cast makes a year that is text into digits that stoll can read: "11" gives 11, "11B"
    // also gives 11, and an empty text gives 0.
    const auto row = found(db.row("SELECT id, CAST(year AS INTEGER) FROM teaching_groups"
                                  " WHERE teacher = ? AND subject = ? AND class = ?",
                                  {teacher.id, subject, className}),
                           "group");
    return {.id = std::stoll(row[0]),
            .teacher = teacher,
            .subject = subject,
            .className = className,
            .year = std::stoll(row[1])};
}

Group groupOfYearAndCentre(const Call& call, const std::string& centreVariable)
{
    // The group comes first, because both checks compare the call with it: the centre with its
    // teacher's, the year with its stored one.
    const Group group = groupOf(call);
    requireCentre(call, group.teacher, centreVariable);
    requireYearOf(call, group);
    return group;
}

Group tutoredGroupOf(const Call& call)
{
    const Account teacher = teacherOf(call);
    requireCentre(call, teacher);
    // A class name can fit several of the teacher's groups. Those with 'TUTOR' anywhere in the
    // subject qualify; a group flagged is_tutor goes first, then the lowest id. Only the subject
    // is taken from here, and groupNamed() reads the rest.
    const auto subject = call.db.row("SELECT subject FROM teaching_groups"
                                     " WHERE teacher = ? AND class = ? AND instr(subject, 'TUTOR')"
                                     " ORDER BY is_tutor DESC, id",
                                     {teacher.id, call.text("classname")});
    return groupNamed(call.db, teacher, found(subject, "tutor group")[0], call.text("classname"));
}

void requireYearOf(const Call& call, const Group& group)
{
    // As texts, because a group's year need not be a number that fits anything.
    require(call.db.number("SELECT year = ? FROM teaching_groups WHERE id = ?",
                           {call.text("yeargroup"), group.id}) == 1,
            "the group is of another year");
}

// The account and the group must exist already, so a feature can use this only when its sample is
// added after theirs.
Group sampleGroup(Database& db, const std::string& subject, const std::string& className)
{
    return groupNamed(db, accountNamed(db, "teacher", "DEMO", "TEACHER"), subject, className);
}

// Membership follows from subject, class, centre and year, not from the teacher: two teachers at
// one centre with the same subject, class and year get the same students.
std::vector<Member> roster(Database& db, const Group& group)
{
    // nullif turns an empty term into NULL, so coalesce falls back from term6 to the latest filled
    // one: "5" in term1, "6" in term2 and nothing later give "6". The left join keeps students
    // without grades, whose current and target are then empty. SQLite does not reorder a CROSS
    // JOIN, so the search starts from enrolments.
    const auto rows = db.rows(R"(
        SELECT s.id, e.id, a.name,
               coalesce(nullif(term6, ''), nullif(term5, ''), nullif(term4, ''), nullif(term3, ''),
                        nullif(term2, ''), term1),
               target, gender, eal, sen, fsm, pp
        FROM enrolments e
        CROSS JOIN students s ON s.id = e.student
        CROSS JOIN accounts a ON a.id = s.id
        LEFT JOIN grades g ON g.enrolment = e.id AND g.year = s.year
        WHERE e.subject = ? AND e.class = ? AND a.centre = ? AND s.year = ?
        ORDER BY a.name)",
                              {group.subject, group.className, group.teacher.centre, group.year});

    std::vector<Member> members;
    for (const auto& row : rows) {
        // The indexes follow the order of the selected columns, so a change to the query must be
        // repeated here.
        members.push_back({.student = std::stoll(row[0]),
                           .enrolment = std::stoll(row[1]),
                           .name = row[2],
                           .current = row[3],
                           .target = row[4],
                           .gender = std::stoi(row[5]),
                           .eal = row[6] == "1",
                           .sen = row[7] == "1",
                           .fsm = row[8] == "1",
                           .pp = row[9] == "1"});
    }
    return members;
}

// The year is tested in the join and not in WHERE, so a subject without grades for that year still
// appears, with empty texts. For the same reason the year is bound before the student.
Database::Rows gradesBySubject(Database& db, Id student, std::int64_t year)
{
    return db.rows(R"(SELECT subject, term1, term2, term3, term4, term5, term6, target
                      FROM enrolments LEFT JOIN grades ON enrolment = id AND year = ?
                      WHERE student = ? AND subject <> 'TUTOR' AND class IS NOT NULL
                      ORDER BY subject)",
                   {year, student});
}

Id enrol(Database& db, Id student, const std::string& subject, const std::string& className)
{
    // If the student is in the subject already, the conflict changes only the class of the
    // existing row. Its id stays, and with it the link from the grades. RETURNING gives a row in
    // either case, so the result can be dereferenced.
    return *db.number("INSERT INTO enrolments (student, subject, class) VALUES (?, ?, ?)"
                      " ON CONFLICT DO UPDATE SET class = excluded.class RETURNING id",
                      {student, subject, className});
}

std::optional<double> gradeValue(const std::string& grade)
{
    // The scale goes first: a text that it knows takes its value there, even if it would also read
    // as a number.
    if (const auto onScale = doConversionseat(grade))
        return onScale;

    const char* end = grade.data() + grade.size();
    double plain = 0;
    const auto read = std::from_chars(grade.data(), end, plain, std::chars_format::fixed);
    // The whole text must be used up: "5.5" gives 5.5, while "5a", "1e3" and an empty text give
    // nothing. from_chars also accepts "inf" and "nan", which isfinite keeps out.
    return read.ec == std::errc() && read.ptr == end && std::isfinite(plain) ? std::optional(plain)
                                                                             : std::nullopt;
}

} // namespace school
