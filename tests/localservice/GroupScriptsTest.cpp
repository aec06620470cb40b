#include "support/Printers.h"
#include "support/TestService.h"

namespace {

struct GroupScripts : testing::Test {
    TestService service;
};

TEST_F(GroupScripts, RefuseWhatIsMalformedOrSomeoneElses)
{
    const std::string student = service.idOf("ADAMSK");
    const std::pair<const char*, Variables> refused[] = {
        {"subjecttotalb.php", {}},
        {"subjecttotalb.php", {{"userid", "1 OR 1"}}},
        {"subjecttotalb.php", {{"userid", student}}},
        {"addclass2.php", {{"userid", "1"}, {"addsubject", "A,B"}, {"addclass", "C"}, {"addyear", "9"}}},
        {"delclass.php", {{"userid", "1"}, {"subject", "MATHS"}, {"classname", "10B"}}},
        {"delclass.php", {{"userid", "1"}, {"subject", "TUTOR"}, {"classname", "10T"}}},
        {"newaccount2.php",
         {{"newcentreid", "DEMO"}, {"newuserid", "TEACHER"}, {"newpassword", "1"}, {"newemail", "a@b"}}},
        {"checkprofile4.php",
         {{"idvalue", "1"},
          {"updatecentreid", "DEMO"},
          {"userid", "COLLEAGUE"},
          {"updatepassword", "1"},
          {"updateyear", ""}}},
        {"passwordfinder4.php",
         {{"idvalue", "1"}, {"userid", "A"}, {"centreid", "HILL"}, {"screennumber", "1"}}},
        {"passwordfinder4.php",
         {{"idvalue", student}, {"userid", "A"}, {"centreid", "DEMO"}, {"screennumber", "1"}}},
    };
    for (const auto& [script, variables] : refused)
        EXPECT_EQ(service.status(script, variables), "false") << script;
}

TEST_F(GroupScripts, ASearchFindsNoTeacherAndKnowsNoWildcard)
{
    for (const char* wanted : {"TEACHER", "%", "_"}) {
        const auto found =
            service.list("passwordfinder5.php",
                         {{"idvalue", "1"}, {"userid", wanted}, {"centreid", "DEMO"}, {"screennumber", "1"}});
        EXPECT_EQ(found.size(), 43);
        EXPECT_EQ(found.at(28), "0") << wanted;
    }
}

TEST_F(GroupScripts, AGroupIsAddedOnceAndItsDeleteKeepsTheGrades)
{
    EXPECT_EQ(
        service.status("addclass2.php",
                       {{"userid", "1"}, {"addsubject", "MATHS"}, {"addclass", "10A"}, {"addyear", ""}}),
        "true");
    EXPECT_EQ(service.status("subjecttotalb.php", {{"userid", "1"}}), "6");

    const auto grades = service.sql("SELECT count(*) FROM grades");
    EXPECT_EQ(service.status("delclass.php", {{"userid", "1"}, {"subject", "MATHS"}, {"classname", "10A"}}),
              "true");
    EXPECT_EQ(service.sql("SELECT count(*) FROM grades"), grades);
    EXPECT_THAT(service.sql("SELECT * FROM homework_tasks"), testing::IsEmpty());

    // What the teacher kept for the class goes with it; the colleague's, and the teacher's other classes',
    // stay.
    const auto kept = service.sql(R"(
        SELECT 'desks', teacher, subject, class FROM desks
        UNION SELECT 'cards', owner, subject, class FROM revision_cards
        UNION SELECT 'maps', owner, subject, class FROM mind_maps
        UNION SELECT 'topics', author, subject, class FROM forum_topics
        UNION SELECT 'assessments', owner, subject, class FROM assessments
        ORDER BY 1, 2, 3, 4)");
    const school::Database::Rows expected{
        {"assessments", "1", "PHYSICS", "11B"}, {"assessments", "2", "MATHS", "10A"},
        {"cards", "1", "PHYSICS", "11B"},       {"cards", "2", "MATHS", "10A"},
        {"cards", "2", "MATHS", "10B"},         {"desks", "1", "TUTOR", "10T"},
        {"maps", "2", "MATHS", "10A"},          {"maps", "2", "MATHS", "10B"},
        {"topics", "2", "MATHS", "10A"},
    };
    EXPECT_EQ(kept, expected);
}

TEST_F(GroupScripts, ARegisterTakesAStudentOnceAndGivesUpOnlyItsOwn)
{
    const auto registerOf = [this](const std::string& className) {
        Variables page{
            {"userid", "1"}, {"subject", "MATHS"}, {"classname", className}, {"centrevalue", "DEMO"}};
        for (int row = 1; row <= 32; ++row)
            page["studentnumber" + std::to_string(row)] = std::to_string(row);
        return service.list("studentnamebb.php", page);
    };
    const auto adding = [this](const std::string& student, const std::string& year) {
        return service.status("editsubjectsave2.php", {{"userid", service.idOf(student)},
                                                       {"subject", "MATHS"},
                                                       {"classname", "10A"},
                                                       {"username", student},
                                                       {"centreid", "DEMO"},
                                                       {"yearselected", year}});
    };
    const auto removing = [this](const std::vector<std::string>& marked) {
        Variables form{{"subject", "MATHS"}, {"classname", "10A"}};
        for (int row = 1; row <= 32; ++row) {
            const bool isMarked = row <= std::ssize(marked);
            form["highlight" + std::to_string(row)] = isMarked ? "1" : "0";
            form["studentid" + std::to_string(row)] = isMarked ? service.idOf(marked.at(row - 1)) : "";
        }
        return service.status("deletefromabove.php", form);
    };

    EXPECT_EQ(adding("ADAMSK", "10"), "true") << "already on it";
    EXPECT_EQ(adding("ADAMSD", "10"), "false") << "of year 11";
    EXPECT_EQ(registerOf("10A").at(32), "32");

    // One student who is not on the register refuses the whole delete.
    EXPECT_EQ(removing({"ADAMSK", "ADAMSD"}), "false");
    EXPECT_EQ(registerOf("10A").at(32), "32");

    const auto grades = service.sql("SELECT count(*) FROM grades");
    EXPECT_EQ(removing({"ADAMSK"}), "true");
    EXPECT_EQ(registerOf("10A").at(32), "31");
    EXPECT_EQ(service.sql("SELECT count(*) FROM grades"), grades);
    EXPECT_EQ(service.sql("SELECT class IS NULL FROM enrolments WHERE student = ? AND subject = 'MATHS'",
                          {std::stoll(service.idOf("ADAMSK"))}),
              school::Database::Rows{{"1"}});
}

TEST_F(GroupScripts, TheComparisonReadsTheLastFilledTerm)
{
    service.sql(
        "INSERT INTO accounts VALUES (901, 'student', 'DEMO', 'A', '1', ''), (902, 'student', 'DEMO', 'B', '1', ''),"
        " (903, 'student', 'DEMO', 'C', '1', ''), (904, 'student', 'DEMO', 'D', '1', '')");
    service.sql(
        "INSERT INTO students (id, year, pp) VALUES (901, 7, 0), (902, 7, 0), (903, 7, 1), (904, 7, 1)");
    service.sql("INSERT INTO enrolments SELECT id, id, 'SCIENCE', '7E' FROM students WHERE id > 900");
    service.sql("INSERT INTO grades (enrolment, year, term1, term3, target)"
                " VALUES (901, 7, 'U', 'B', 'C'), (902, 7, '7', '', 'C'), (903, 7, '', '4B', '7')");

    const auto table = service.list("performancecomparison2.php", {{"userid", "1"},
                                                                   {"subject", "SCIENCE"},
                                                                   {"classname", "7E"},
                                                                   {"yeargroup", "7"},
                                                                   {"centrevalue", "DEMO"}});
    EXPECT_EQ(table.size(), 132);
    EXPECT_EQ(table.mid(0, 2).join(' '), "7E 0");
    EXPECT_EQ(table.mid(12, 10).join(' '), "4 3 1 1 1 67 6.5 7.0 -0.5 -2.5");
}

} // namespace
