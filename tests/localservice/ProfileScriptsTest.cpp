/*
 * Sends requests to the local service's scripts, on a new service for each test since the fixture
 * holds it. One test sends a script one spoilt value and then the same request unspoilt, so that a
 * refusal can be laid to that value. The other creates and joins a student who has nothing
 * recorded yet, and checks that replies still hold all their positions, empty or zero.
 */
#include "support/Printers.h"
#include "support/TestService.h"

namespace {

struct ProfileScripts : testing::Test {
    /// All that any of the scripts asks for, well formed, but for the changes.
    Variables with(Variables changes)
    {
        // insert leaves a key that is already present alone, so the caller's change wins: a
        // "yeargroup" of 14 passed in stays 14, not 10.
        changes.insert({{"userid", service.idOf("ADAMSK")},
                        {"studentname", "ADAMSK"},
                        {"centrevalue", "DEMO"},
                        {"subject", "MATHS"},
                        {"classname", "10T"},
                        {"yeargroup", "10"},
                        {"targetnumber", "Read more"}});
        for (const char* name : {"aut1", "aut2", "spr1", "spr2", "sum1", "sum2", "target1", "target2",
                                 "attendance", "sanction1", "sanction2", "sanction3", "sanction4",
                                 "sanction5", "ambition", "delnumber", "targetachieved", "targetvalue"})
            changes.emplace(name, "1");
        return changes;
    }

    TestService service;
};

TEST_F(ProfileScripts, RefuseWhatIsMalformedOrSomeoneElses)
{
    const std::pair<const char*, Variables::value_type> spoilt[] = {
        {"saverecord5.php", {"yeargroup", "14"}},
        {"saverecord5.php", {"target2", "4,5"}},
        {"saverecord5.php", {"centrevalue", "HILL"}},
        {"saverecord5.php", {"studentname", "BAKERL"}},
        {"saverecord5.php", {"subject", "LATIN"}},
        {"targetadd.php", {"userid", "1"}},
        {"targetadd.php", {"targetnumber", "one, two"}},
        {"targetachievedornot.php", {"targetvalue", "2"}},
        {"targetachievedornot.php", {"targetachieved", "99"}},
        {"targetdelete.php", {"delnumber", "4"}}, // set by the student
        {"triumphadd.php", {"targetnumber", ""}},
        {"triumphdelete.php", {"delnumber", "0"}},
        {"updatetutorrecord4.php", {"sanction5", "1,2"}},
        {"updatetutorrecord4.php", {"centrevalue", "HILL"}},
    };
    for (const auto& [script, change] : spoilt) {
        EXPECT_EQ(service.status(script, with({change})), "false") << script << ' ' << change.first;
        // Without this the refusal above could come from any of the defaults. The rows share one
        // service, so the request must also still succeed after those accepted before it.
        EXPECT_EQ(service.status(script, with({})), "true") << script;
    }
}

TEST_F(ProfileScripts, ANewStudentHasEveryPositionOfEveryReply)
{
    const Variables newcomer{{"centre", "DEMO"}, {"user", "NEW"},      {"password", "77"},
                             {"year", "8"},      {"subject", "MATHS"}, {"class", "8C"}};
    for (const char* command : {"create", "join"})
        service.school().runStudentCommand(command, newcomer);

    // The id can be looked up only once "create" has run. The year group stays at the default 10,
    // though the student was created in year 8.
    const Variables variables = with({{"userid", service.idOf("NEW")}, {"classname", "8T"}});
    // 59 items: 56 empty ones, the password, the year and a last empty one.
    EXPECT_EQ(service.list("retrieverecordf.php", variables), QStringList(56, "") << "77"
                                                                                  << "8"
                                                                                  << "");
    // Eight commas part nine items, with the password seventh.
    EXPECT_EQ(service.list("retrievetutorrecorde.php", variables).join(','), ",,,,,,77,,");
    EXPECT_EQ(service.list("rewardcollection.php", variables), QStringList(9, "0"));
}

} // namespace
