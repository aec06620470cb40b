/*
 * Answers two scripts with a class as a fixed block of 32 rows of eight values, followed by the
 * true number of students. Both handlers load a roster, send each student's details through
 * addStudent and add two values of their own. For a subject group these are the current and target
 * grades; for a tutor group, how many subjects are good and how many there are.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <algorithm>

namespace school {
namespace {

constexpr std::size_t rows = 32;
// Six values from addStudent plus the two that each caller adds; change them together.
constexpr std::size_t rowLength = 8;

std::span<const Member> thoseWithARow(const std::vector<Member>& members)
{
    // The span only views the vector, so the caller must keep the vector alive.
    return std::span(members).first(std::min(rows, members.size()));
}

List& addStudent(List& list, const Member& member)
{
    return list.add(member.student)
        .add(member.name)
        .add(member.eal)
        .add(member.pp)
        .add(member.sen)
        .add(member.fsm);
}

Reply listSubjectGroup(Call& call)
{
    const auto members = roster(call.db, groupOfYearAndCentre(call));

    List list;
    for (const Member& member : thoseWithARow(members))
        addStudent(list, member).add(member.current).add(member.target);
    return Reply::list(list.padTo(rows * rowLength).add(std::ssize(members)));
}

/// Whether the last filled term of a subject's row stands at C or better.
bool isGood(const Database::Row& subject)
{
    // Column 0 is the subject's name and 1 to 6 its terms. With terms 5 and 6 empty, term 4 alone
    // decides.
    for (int term = 6; term >= 1; --term) {
        if (!subject[term].empty())
            return gradeValue(subject[term]) >= gradeValue("C");
    }
    return false;
}

bool hasGoodGradeIn(const Database::Rows& subjects, std::string_view name)
{
    return std::ranges::any_of(subjects, [name](const Database::Row& subject) {
        // Matches part of a name, so FURTHER MATHS counts as MATHS too.
        return subject[0].find(name) != std::string::npos && isGood(subject);
    });
}

Reply listTutorGroup(Call& call)
{
    const Group group = tutoredGroupOf(call);
    requireYearOf(call, group);
    const auto members = roster(call.db, group);

    List list, mathsAndEnglish;
    for (const Member& member : thoseWithARow(members)) {
        const auto subjects = gradesBySubject(call.db, member.student, group.year);
        addStudent(list, member).add(std::ranges::count_if(subjects, isGood)).add(std::ssize(subjects));
        mathsAndEnglish.add(hasGoodGradeIn(subjects, "MATHS")).add(hasGoodGradeIn(subjects, "ENGLISH"));
    }
    list.padTo(rows * rowLength).add(mathsAndEnglish.padTo(rows * 2).items());
    return Reply::list(list.add(std::ssize(members)));
}

} // namespace

Feature cadrelFeature()
{
    return {.scripts = {{"cadrelsubject.php", listSubjectGroup}, {"cadreltutor.php", listTutorGroup}}};
}

} // namespace school
