/*
 * Keeps titled records of one kind, picked by m_kind, so that a single table and the same SQL
 * serve each kind. An id or title sent in a call is matched again against the group, the owner or
 * the student's enrolment, and a lookup that finds no row ends the call through found(). The free
 * functions turn groups, rows and choices into what replies are built from.
 */
#include "localservice/Assessments.h"

#include <algorithm>

namespace school {

Reply Assessments::list(const Call& call) const
{
    const Group group = groupInCentre(call);
    // The value goes unused, but asking for it records it in the call and refuses a call that
    // lacks it.
    call.text("yeargroup");
    // Column order matters: titlesAndIds takes columns 0 and 1, and column 2 is the owner.
    const auto all = call.db.rows("SELECT title, id, owner FROM assessments"
                                  " WHERE centre = ? AND subject = ? AND class = ? AND kind = ? ORDER BY id",
                                  {group.teacher.centre, group.subject, group.className, m_kind});
    const auto shown = pick(all, call.numbers("websitenumber", pageSize), 3);
    return Reply::list(titlesAndIds(shown, std::ssize(all)).addColumn(shown, 2));
}

Id Assessments::add(Database& db, const Group& group, const std::string& title) const
{
    return db.insert(
        "INSERT INTO assessments (kind, owner, centre, subject, class, title) VALUES (?, ?, ?, ?, ?, ?)",
        {m_kind, group.teacher.id, group.teacher.centre, group.subject, group.className, title});
}

Reply Assessments::remove(const Call& call, const std::string& variable) const
{
    // owned() throws before the DELETE runs when the id is another teacher's or another kind's.
    call.db.run("DELETE FROM assessments WHERE id = ?", {owned(call, variable)});
    return Reply::done();
}

Id Assessments::ofGroup(const Call& call, const Group& group, const std::string& variable) const
{
    // The owner is not compared, so an assessment that a colleague made for the same class is
    // accepted.
    return found(
        call.db.number(
            "SELECT id FROM assessments WHERE id = ? AND kind = ? AND centre = ? AND subject = ? AND class = ?",
            {call.number(variable), m_kind, group.teacher.centre, group.subject, group.className}),
        m_kind);
}

Id Assessments::owned(const Call& call, const std::string& variable) const
{
    return found(call.db.number("SELECT id FROM assessments WHERE id = ? AND kind = ? AND owner = ?",
                                {call.number(variable), m_kind, teacherOf(call).id}),
                 m_kind);
}

Id Assessments::namedBy(const Call& call, const Account& student) const
{
    // Enrolments join on subject and class alone, so the student's centre keeps out a class of the
    // same name elsewhere. Titles may repeat; number() reads the first row, hence the descending
    // order.
    return found(
        call.db.number(R"(SELECT a.id FROM enrolments JOIN assessments a USING (subject, class)
                                   WHERE student = ? AND subject = ? AND centre = ? AND kind = ? AND title = ?
                                   ORDER BY a.id DESC)",
                       {student.id, call.text("subject"), student.centre, m_kind, call.text("title")}),
        m_kind);
}

Group groupInCentre(const Call& call, const std::string& variable)
{
    Group group = groupOf(call);
    requireCentre(call, group.teacher, variable);
    return group;
}

List titlesAndIds(const Database::Rows& shown, std::int64_t total)
{
    List list;
    for (const Database::Row& row : shown)
        list.add(row.at(0)).add(row.at(1));
    return list.add(total);
}

std::vector<std::vector<std::string>> namesByChoice(const std::vector<Member>& members,
                                                    const Database::Rows& choices, int choiceCount)
{
    std::map<Id, int> choiceOf;
    for (const Database::Row& row : choices)
        choiceOf[std::stoll(row.at(0))] = std::stoi(row.at(1));

    std::vector<std::vector<std::string>> names(choiceCount);
    for (const Member& member : members) {
        // Members without a choice are left out. Choice 1 goes to index 0, and at() throws for a
        // choice of 0 or above choiceCount.
        if (const auto chosen = choiceOf.find(member.student); chosen != choiceOf.end())
            names.at(chosen->second - 1).push_back(member.name);
    }
    return names;
}

int choiceIn(const Call& call, const std::string& variable, std::initializer_list<std::string_view> words)
{
    // A match on the third word has offset 2 and gives 3.
    const auto word = std::ranges::find(words, call.text(variable));
    require(word != words.end(), "there is no such " + variable);
    return int(word - words.begin()) + 1;
}

} // namespace school
