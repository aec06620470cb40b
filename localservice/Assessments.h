#pragma once

#include "localservice/Reply.h"
#include "localservice/Roster.h"

namespace school {

/// The quizzes, or the skills tests: titled things that a class's teachers all see and only their owner
/// changes.
class Assessments {
public:
    static constexpr int pageSize = 8;

    constexpr explicit Assessments(const char* kind) : m_kind(kind) {}

    /// The script that lists a page of the group's, oldest first.
    Reply list(const Call& call) const;
    Id add(Database& db, const Group& group, const std::string& title) const;
    Reply remove(const Call& call, const std::string& variable) const;

    // The id in the variable, when it is that of one of the group's, or of one of the teacher's own.
    Id ofGroup(const Call& call, const Group& group, const std::string& variable) const;
    Id owned(const Call& call, const std::string& variable) const;
    /// The newest with that --title, in the student's class of that --subject.
    Id namedBy(const Call& call, const Account& student) const;

private:
    const char* m_kind;
};

/// The group that the call names, in the centre that it names.
Group groupInCentre(const Call& call, const std::string& variable = "centrevalue");

/// How a page begins: the first two columns of each row in turn, and then the total.
List titlesAndIds(const Database::Rows& shown, std::int64_t total);

/// The names on the register, by what they chose from 1 to `choiceCount`. A row is a student and a choice.
std::vector<std::vector<std::string>> namesByChoice(const std::vector<Member>& members,
                                                    const Database::Rows& choices, int choiceCount);

/// Which of the words the variable holds, from 1.
int choiceIn(const Call& call, const std::string& variable, std::initializer_list<std::string_view> words);

} // namespace school
