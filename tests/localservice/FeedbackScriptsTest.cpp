#include "screens/FeedbackTest.h"

#include <QProcess>

#include <future>

using namespace std::chrono_literals;

namespace {

struct FeedbackScripts : testing::Test {
    TestService service;
};

Variables with(Variables variables, Variables defaults)
{
    variables.merge(defaults);
    return variables;
}

TEST_F(FeedbackScripts, RefuseWhatIsMalformedOrSomeoneElses)
{
    service.sql(
        "INSERT INTO accounts (id, role, centre, name, password) VALUES (900, 'teacher', 'HILL', 'T', '1')");
    service.sql(
        "INSERT INTO teaching_groups (teacher, subject, class, year) VALUES (900, 'MATHS', '10A', '10')");
    const Variables sound{{"userid", "1"},    {"subject", "MATHS"},    {"classname", "10A"},
                          {"choice", "1"},    {"centrevalue", "DEMO"}, {"centreid", "DEMO"},
                          {"total", "32"},    {"datenumber", "1"},     {"studentnumber", "1"},
                          {"titletext", "T"}, {"question", "Q"},       {"answer", "A"}};
    const std::pair<const char*, Variables> refused[] = {
        {"feedbackcountb2.php", {{"choice", "3"}}},
        {"feedbackfastchecking2.php", {{"centrevalue", "HILL"}}},
        {"feedbackfastreset.php", {{"classname", "10B"}}},
        {"resetresults2.php", {{"total", "NaN"}}},
        {"forumnew.php", {{"question", "A,B"}}},
        {"forumdelete2.php", {{"datenumber", "10"}}},
        {"forumdelete2.php", {{"subject", "PHYSICS"}}},
        {"forumdelete2.php", {{"userid", "900"}, {"centrevalue", "HILL"}}},
        {"forumstudentname.php", {{"userid", "900"}}},
        {"forumnew2.php", {{"userid", "900"}}},
        {"forumnew2.php", {{"answer", ""}}},
    };
    for (const auto& [script, changes] : refused)
        EXPECT_EQ(service.status(script, with(changes, sound)), "false") << script;
}

TEST_F(FeedbackScripts, ATopicIsListedOnlyForThoseWhoTeachItsClass)
{
    service.status(
        "forumnew.php",
        {{"userid", "2"}, {"subject", "MATHS"}, {"classname", "10B"}, {"titletext", "T"}, {"question", "Q"}});
    Variables asked{{"subject", "MATHS"}, {"centrevalue", "DEMO"}};
    for (int row = 1; row <= 8; ++row)
        asked[school::numbered("datenumber", row)] = std::to_string(row);
    EXPECT_EQ(service.list("forumget2.php", with({{"userid", "1"}}, asked)).at(16), "9");
    EXPECT_EQ(service.list("forumget2.php", with({{"userid", "2"}}, asked)).at(16), "10");
}

TEST_F(FeedbackScripts, AStudentAnswersOnlyInTheirOwnClassAndWithALetter)
{
    const Variables sound{{"centre", "DEMO"},   {"user", "ADAMSK"}, {"teacher", "TEACHER"},
                          {"subject", "MATHS"}, {"class", "10A"},   {"pad", "abcd"},
                          {"answer", "D"}};
    for (const Variables& change : {Variables{{"class", "8C"}}, {{"answer", "E"}}, {{"pad", "1"}}})
        EXPECT_THROW(service.school().runStudentCommand("answer", with(change, sound)), school::Refusal);

    service.school().runStudentCommand("answer", sound);
    service.school().runStudentCommand("login", sound);
    EXPECT_EQ(service.sql("SELECT answer FROM feedback_answers WHERE id = 1").at(0).at(0), "D");
}

TEST_F(FeedbackTest, AnAnswerFromTheStudentProgramReachesTheOpenCollection)
{
    openHub();
    tap("feedbackoption.abcdpad");
    EXPECT_EQ(text("waitingmessage.numberanswered"), "29");

    const QString line = "student answer --centre DEMO --user CLARKEZ --teacher TEACHER --subject MATHS"
                         " --class 10A --pad abcd --answer C";
    EXPECT_EQ(QProcess::execute(PROGRAMS "localservice", line.split(' ') << "--data" << service.folder()), 0);
    app.settle();
    EXPECT_EQ(text("waitingmessage.numberanswered"), "30");
}

TEST(HeldPoll, KeepsNobodyElseWaiting)
{
    const QTemporaryDir folder;
    school::School school(folder.path().toStdString(), 1s);
    const auto ask = [&](const char* path) { school.answer({.method = school::Method::post, .path = path}); };

    const auto poll = std::async(std::launch::async, ask, "feedbackcountb2.php");
    EXPECT_EQ(poll.wait_for(100ms), std::future_status::timeout);
    ask("feedbackfastreset.php");
    EXPECT_EQ(poll.wait_for(100ms), std::future_status::timeout);
}

} // namespace
