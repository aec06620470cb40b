#pragma once

#include "localservice/Call.h"

namespace school {

// Who and what a call is about, and who is in a group: the questions that every feature asks.

struct Account {
    Id id;
    std::string centre;
    std::string name;
};

/// One of a teacher's groups.
struct Group {
    Id id;
    Account teacher;
    std::string subject;
    std::string className;
    /// 0 when it is not set, or no number.
    std::int64_t year;
};

/// A student on a register.
struct Member {
    Id student;
    Id enrolment;
    std::string name;
    /// The last filled term of the group's year, and that year's target.
    std::string current;
    std::string target;
    int gender;
    bool eal;
    bool sen;
    bool fsm;
    bool pp;
};

/// The teacher or the student whose id the variable holds.
Account teacherOf(const Call& call, const std::string& variable = "userid");
Account studentOf(const Call& call, const std::string& variable = "userid");
/// The student that a student's command names by --centre and --user.
Account commandingStudent(const Call& call);
Account accountNamed(Database& db, const std::string& role, const std::string& centre,
                     const std::string& name);

/// Refuses the call unless the variable names the account's own centre.
void requireCentre(const Call& call, const Account& account, const std::string& variable = "centrevalue");

/// The group that `userid`, `subject` and `classname` name.
Group groupOf(const Call& call);
Group groupNamed(Database& db, const Account& teacher, const std::string& subject,
                 const std::string& className);
/// The same group, refused unless `yeargroup` and the variable name its year and its centre.
Group groupOfYearAndCentre(const Call& call, const std::string& centreVariable = "centrevalue");
/// The group that `userid`, `classname` and `centrevalue` name, among those that the app takes for a tutor's.
Group tutoredGroupOf(const Call& call);
/// Refuses the call unless `yeargroup` names the group's own year.
void requireYearOf(const Call& call, const Group& group);
/// A group of the sample school's TEACHER.
Group sampleGroup(Database& db, const std::string& subject, const std::string& className);

/// The students of the group's centre and year who are in its subject and class, by name.
std::vector<Member> roster(Database& db, const Group& group);

/// The subjects in which the student has a class, but for TUTOR, by name: each with its six terms and target.
Database::Rows gradesBySubject(Database& db, Id student, std::int64_t year);

/// Puts the student into that class of the subject, out of any other. Gives the enrolment's id.
Id enrol(Database& db, Id student, const std::string& subject, const std::string& className);

/// The grade as a number: from the scale, or as a plain number.
std::optional<double> gradeValue(const std::string& grade);

} // namespace school
