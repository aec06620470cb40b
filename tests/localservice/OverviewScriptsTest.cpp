/*
 * Sends requests to the scripts that read and save grades, homework, padlocks and tutor groups,
 * and checks their answers and the rows they leave. The fixture's with() completes a request for
 * one user and class, so a test names only the variables that matter to it. The tests then send it
 * through the service's status() or list(), and use sql() to prepare or inspect the stored data.
 * Replies come as flat lists, so values are picked by their position.
 */
#include "support/Printers.h"
#include "support/TestService.h"

namespace {

struct OverviewScripts : testing::Test {
    /// Every variable of every script, for MATHS 10A and with empty rows, but for the changes.
    static Variables with(Variables changes)
    {
        // Neither insert nor emplace replaces a key that is already there, so the caller's values
        // win over these defaults. That is why the defaults go in after the changes and not
        // before.
        changes.insert({{"userid", "1"},
                        {"teacherid", "1"},
                        {"centrevalue", "DEMO"},
                        {"centreid", "DEMO"},
                        {"subject", "MATHS"},
                        {"classname", "10A"},
                        {"yeargroup", "10"},
                        {"datanumber1", "1"},
                        {"termnumber", "1"},
                        {"padlockselected", "5"},
                        {"padlockvalue", "1"},
                        {"addsubject", "ART"},
                        {"addclass", "10Y"},
                        {"yearselected", "10"}});
        for (int row = 1; row <= 50; ++row) {
            changes.emplace(school::numbered("idvalue", row), "");
            // The empty suffix gives the plain name, so row 1 has dataid1, dataid1i and so on to
            // dataid1viii: nine variables for each of the 50 rows, besides its idvalue.
            for (const char* column : {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii"})
                changes.emplace(school::numbered("dataid", row) + column, "");
        }
        return changes;
    }

    std::string enrolmentIn(const std::string& className)
    {
        // Takes whichever enrolment comes first, so the class must have at least one.
        return service.sql("SELECT id FROM enrolments WHERE class = ?", {className}).at(0).at(0);
    }

    // Must stay above tutee, which is initialised from it. GoogleTest builds a new fixture for
    // each test, so each has a TestService object of its own.
    TestService service;
    const std::string tutee = service.idOf("ADAMSK");
};

TEST_F(OverviewScripts, RefuseWhatIsMalformedOrSomeoneElsesAndChangeNothing)
{
    const std::string own = enrolmentIn("10A");
    const std::string stranger = service.sql("SELECT id FROM students WHERE year = 7").at(0).at(0);
    // Each entry spoils an otherwise complete request. An empty one is refused for its defaults
    // alone: dataretrievee.php turns down userid 1 here, but answers for the tutee in a later
    // test. Where idvalue1 is good and idvalue2 belongs to 10B, the whole request must fail, not
    // just the second row.
    const std::pair<const char*, Variables> refused[] = {
        {"dataretrievee.php", {}},
        {"posaveall5.php", {{"userid", tutee}, {"dataid1", "ART"}, {"dataid2", "LATIN"}}},
        {"addsubject.php", {{"userid", tutee}, {"yearselected", "9"}}},
        {"podataretrievec7.php", {{"classname", "10B"}}},
        {"podataretrievec7.php", {{"datanumber1", "0"}}},
        {"posaveall6.php", {{"idvalue1", own}, {"idvalue2", enrolmentIn("10B")}}},
        {"posaveall6.php", {{"idvalue1", own}, {"dataid1iv", "A,B"}}},
        {"posaveall6.php", {{"idvalue1", own}, {"yeargroup", "9"}}},
        {"padlock.php", {{"padlockselected", "9"}}},
        {"padlock.php", {{"centreid", "HILL"}}},
        {"homeworkdataretrieve4.php", {{"termnumber", "7"}}},
        {"homeworksaveall4.php", {{"idvalue1", stranger}}},
        {"tutorpodataretrieve3.php", {}},
        {"tutorposaveall.php", {{"idvalue1", stranger}}},
        {"cadrelsubject.php", {{"yeargroup", "11"}}},
        {"cadreltutor.php", {{"classname", "10T"}, {"centrevalue", "HILL"}}},
    };
    const auto before = service.sql("SELECT * FROM grades");
    for (const auto& [script, changes] : refused)
        EXPECT_EQ(service.status(script, with(changes)), "false") << script;
    // Compared as a plain truth value, so a failure does not print the whole table.
    EXPECT_TRUE(service.sql("SELECT * FROM grades") == before);
}

TEST_F(OverviewScripts, LocksAreSharedByThoseWhoTeachTheClass)
{
    // The defaults set padlock 5 to 1 for class 10A as user 1; the reads below are made as user 2.
    ASSERT_EQ(service.status("padlock.php", with({})), "true");
    const auto fifthLock = [&](const char* className) {
        return service.list("podataretrievec7.php", with({{"userid", "2"}, {"classname", className}}))
            .at(160);
    };
    EXPECT_EQ(fifthLock("10A"), "1");
    // The same user sees 0 for another class, so the lock belongs to the class and not to the
    // reader.
    EXPECT_EQ(fifthLock("10B"), "0");
}

TEST_F(OverviewScripts, AddingASubjectAlreadyHeldChangesItsClassAndKeepsItsGrades)
{
    const auto before = service.list("dataretrievee.php", with({{"userid", tutee}}));
    ASSERT_EQ(service.status("addsubject.php", with({{"userid", tutee}})), "true");
    // An equal reply before and after shows that the grades stayed with the subject when its class
    // became 10Y.
    EXPECT_EQ(service.list("dataretrievee.php", with({{"userid", tutee}})), before);
    EXPECT_EQ(service.sql("SELECT subject FROM enrolments WHERE class = '10Y'"),
              school::Database::Rows{{"ART"}});
}

TEST_F(OverviewScripts, AClassOfMoreThan32IsCountedInFull)
{
    const auto reply = service.list(
        "cadrelsubject.php", with({{"subject", "PHYSICS"}, {"classname", "11B"}, {"yeargroup", "11"}}));
    // Comparing the whole rest of the list also requires that nothing follows the total. If the
    // reply is too short, mid gives an empty list and the check fails without reading out of
    // range.
    EXPECT_EQ(reply.mid(256), QStringList{"36"});
}

TEST_F(OverviewScripts, AnySubjectThatTheAppTakesForTheTutorGroupIsAnswered)
{
    // Both tables get the new name, so that the group and its enrolments still agree. The requests
    // below keep the default subject, MATHS, and so do not name the stored one.
    service.sql("UPDATE teaching_groups SET subject = 'TUTORING' WHERE class = '9D'");
    service.sql("UPDATE enrolments SET subject = 'TUTORING' WHERE class = '9D'");
    const auto tutees = service.list("tutorpodataretrieve3.php", with({{"classname", "9D"}}));
    EXPECT_EQ(tutees.at(112), "22");
    // Saves with an id taken from the reply just read, so what the one script hands out must be
    // accepted by the other.
    EXPECT_EQ(service.status("tutorposaveall.php", with({{"idvalue1", tutees.at(98).toStdString()}})),
              "true");
}

TEST_F(OverviewScripts, TheReportsShowTheClassesGradesAsText)
{
    // Puts markup into every grade. The pages must show it as character references, where 60 is
    // the less-than sign and 62 the greater-than sign, so that a browser displays it instead of
    // turning bold.
    service.sql("UPDATE grades SET term6 = '<b>'");
    for (const char* path : {"progress print.php", "individualsheet.php"}) {
        const auto page = service.school().answer(
            {.method = school::Method::get,
             .path = path,
             .query = "centrevalue=DEMO&subject=MATHS&classname=10A&yeargroup=10&teacherid=1"});
        EXPECT_THAT(page.body,
                    testing::AllOf(testing::HasSubstr("ADAMSK"), testing::HasSubstr("&#60;b&#62;")));
    }
}

} // namespace
