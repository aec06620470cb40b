#include "localservice/Roster.h"
#include "platform/Http.h"
#include "support/TestService.h"

#include <gtest/gtest.h>
#include <httplib.h>

// No reply of the local service passes what the app takes: every text that it stores is at most
// `longestText` bytes, and every list is a page of so many items.

namespace {

using namespace school;

constexpr std::size_t cap = longestText;
constexpr std::size_t largestBody = 8 * 1024 * 1024;

/// A text at the cap that starts with the seed, of a character that a reply sends as three.
std::string atCap(const std::string& seed)
{
    return seed + std::string(cap - seed.size(), '@');
}

/// A number at the cap, the digits after zeros.
std::string digitsAtCap(const std::string& digits)
{
    return std::string(cap - digits.size(), '0') + digits;
}

/// As the app sends a form, where every byte but a letter or a digit takes three.
std::string formOf(const Variables& variables)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string form;
    for (const auto& [name, value] : variables) {
        form += (form.empty() ? "" : "&") + name + '=';
        for (const unsigned char byte : value)
            form += std::isalnum(byte) ? std::string(1, char(byte))
                                       : std::string{'%', hex[byte / 16], hex[byte % 16]};
    }
    return form;
}

Variables with(Variables changes, const Variables& defaults)
{
    changes.insert(defaults.begin(), defaults.end());
    return changes;
}

/// The items of a list reply, or the one of a status.
std::vector<std::string> itemsOf(const Reply& reply)
{
    const Variables form = decodeForm(reply.body);
    if (form.contains("success"))
        return {form.at("success")};
    std::vector<std::string> items;
    std::string_view joined = form.at("var1");
    for (auto comma = joined.find(',');; comma = joined.find(',')) {
        items.emplace_back(joined.substr(0, comma));
        if (comma == joined.npos)
            return items;
        joined.remove_prefix(comma + 1);
    }
}

/// A centre of its own in the sample school, where every text is at the cap and every list fills its page: a
/// teacher with a tutor group, a class of 33 and all that they keep. Where a text may be any, it is of a
/// character that a reply sends as three bytes; where it must be a number, of digits.
struct Worst {
    std::string teacher, centre, subject, className, tutorClass, year;
    /// The class by name.
    std::vector<std::string> students;
    std::string topic, analysis, quiz, test;
};

Worst fillWorst(Database& db)
{
    Worst worst{.centre = atCap("K"),
                .subject = atCap("S"),
                .className = atCap("L"),
                .tutorClass = atCap("T"),
                .year = digitsAtCap("10")};
    const auto insert = [&](const char* sql, Database::Parameters parameters) {
        return std::to_string(db.insert(sql, parameters));
    };
    const auto texts = [&](Database::Parameters parameters, int count) {
        for (int text = 1; text <= count; ++text)
            parameters.emplace_back(atCap(numbered("X", text)));
        return parameters;
    };

    const std::string teacher = worst.teacher =
        insert("INSERT INTO accounts (role, centre, name, password, email) VALUES ('teacher', ?, ?, ?, ?)",
               {worst.centre, atCap("W"), atCap("P"), atCap("E")});
    insert(
        "INSERT INTO teaching_groups (teacher, subject, class, year, is_tutor) VALUES (?, 'TUTOR', ?, ?, 1)",
        {teacher, worst.tutorClass, worst.year});
    const std::string group =
        insert("INSERT INTO teaching_groups (teacher, subject, class, year) VALUES (?, ?, ?, ?)",
               {teacher, worst.subject, worst.className, worst.year});
    // For the list of groups and the timetable's quick fill.
    for (int number = 1; number <= 14; ++number)
        insert("INSERT INTO teaching_groups (teacher, subject, class, year) VALUES (?, ?, ?, ?)",
               {teacher, atCap(numbered("S", number)), atCap(numbered("L", number)),
                atCap(numbered("Y", number))});

    const auto addStudent = [&](const std::string& name) {
        const std::string id = insert(
            "INSERT INTO accounts (role, centre, name, password, email) VALUES ('student', ?, ?, ?, ?)",
            {worst.centre, name, atCap("P"), atCap("E")});
        db.run("INSERT INTO students (id, year, lastlogin, ks2) VALUES (?, 10, ?, ?)",
               {id, atCap("D"), atCap("K")});
        return id;
    };
    const auto grade = [&](Id enrolment, int year) {
        db.run("INSERT INTO grades VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", texts({enrolment, year}, 7));
    };
    for (int number = 1; number <= 33; ++number) {
        const std::string student =
            worst.students.emplace_back(addStudent(atCap(numbered("N", 100 + number))));
        const Id enrolment = enrol(db, std::stoll(student), worst.subject, worst.className);
        grade(enrolment, 10);
        enrol(db, std::stoll(student), "TUTOR", worst.tutorClass);
        db.run("INSERT INTO tutor_records VALUES (?, ?, ?, ?, ?, ?, ?, ?)", texts({student}, 7));
        db.run("INSERT INTO homework_grades VALUES (?, 10, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
               texts({enrolment}, 8));
        db.run("INSERT INTO feedback_answers (teaching_group, choice, student, answer) VALUES (?, 2, ?, ?)",
               {group, student, atCap("A")});
        db.run("INSERT INTO desks VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {teacher, worst.subject, worst.className, number, student, digitsAtCap("76"),
                digitsAtCap("140"), digitsAtCap("0")});
    }
    // Eleven more classes of the subject, for the comparison of classes.
    for (int number = 1; number <= 11; ++number)
        enrol(db, std::stoll(addStudent(atCap(numbered("Z", number)))), worst.subject,
              atCap(numbered("C", number)));
    // The first student's record: every year, and fourteen subjects.
    const Id first = std::stoll(worst.students.front());
    for (const int year : {7, 8, 9, 11, 12, 13})
        grade(enrol(db, first, worst.subject, worst.className), year);
    for (int number = 1; number <= 13; ++number)
        grade(enrol(db, first, atCap(numbered("U", number)), worst.className), 10);
    for (int number = 1; number <= 5; ++number) {
        db.run("INSERT INTO targets (student, subject, dated, target) VALUES (?, ?, ?, ?)",
               {first, worst.subject, today(), atCap("G")});
        db.run("INSERT INTO triumphs (student, dated, triumph) VALUES (?, ?, ?)",
               {first, today(), atCap("R")});
    }

    for (int number = 1; number <= 8; ++number) {
        const std::string topic = insert(
            "INSERT INTO forum_topics (author, subject, class, title, question) VALUES (?, ?, ?, ?, ?)",
            texts({teacher, worst.subject, worst.className}, 2));
        const std::string analysis =
            insert("INSERT INTO gap_analyses (owner, centre, subject, year, title) VALUES (?, ?, ?, 10, ?)",
                   texts({teacher, worst.centre, worst.subject}, 1));
        const std::string quiz = insert(
            "INSERT INTO assessments (kind, owner, centre, subject, class, title) VALUES ('quiz', ?, ?, ?, ?, ?)",
            texts({teacher, worst.centre, worst.subject, worst.className}, 1));
        const std::string test = insert("INSERT INTO assessments (kind, owner, centre, subject, class, title)"
                                        " VALUES ('skills test', ?, ?, ?, ?, ?)",
                                        texts({teacher, worst.centre, worst.subject, worst.className}, 1));
        if (number == 1) {
            worst.topic = topic, worst.analysis = analysis, worst.quiz = quiz, worst.test = test;
        }
        db.run(
            "INSERT INTO important_dates (teacher, dated, year_first, event) VALUES (?, '01/02/27', '27/02/01', ?)",
            texts({teacher}, 1));
        db.run("INSERT INTO websites (subject, owner, title, address) VALUES (?, ?, ?, ?)",
               texts({worst.subject, teacher}, 2));
        db.run("INSERT INTO feed_notices (centre, class, dated, notice) VALUES (?, ?, ?, ?)",
               texts({worst.centre, worst.tutorClass, today()}, 1));
        db.run("INSERT INTO quiz_questions (quiz, question, a, b, c, d) VALUES (?, ?, ?, ?, ?, ?)",
               texts({worst.quiz}, 5));
        const std::string skill = insert("INSERT INTO test_skills (test, number, skill) VALUES (?, ?, ?)",
                                         texts({worst.test, number}, 1));
        if (number == 1) {
            for (const std::string& student : worst.students)
                db.run("INSERT INTO skill_ratings VALUES (?, ?, 1)", {skill, student});
        }
    }
    for (int answer = 0; answer < 33; ++answer)
        db.run("INSERT INTO forum_answers (topic, author, answer) VALUES (?, ?, ?)",
               {worst.topic, worst.students.at(answer), atCap("A")});

    for (int skill = 1; skill <= 64; ++skill) {
        Database::Parameters row = texts({worst.analysis, skill}, 9);
        row.at(4) = digitsAtCap("4"); // the maximum
        db.run("INSERT INTO gap_skills VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
        for (int student = 0; student < 16; ++student)
            db.run("INSERT INTO gap_marks VALUES (?, ?, ?, ?)",
                   {worst.analysis, worst.students.at(student), skill, digitsAtCap("3")});
    }

    db.run("INSERT INTO homework_tasks VALUES (?, ?, ?, ?)",
           {group, digitsAtCap("14"), digitsAtCap("3"), atCap("H")});
    for (int card = 1; card <= 5; ++card)
        db.run("INSERT INTO revision_cards (owner, subject, class, question, answer) VALUES (?, ?, ?, ?, ?)",
               texts({teacher, worst.subject, worst.className}, 2));
    db.run("INSERT INTO mind_maps (owner, subject, class, year, title, name) VALUES (?, ?, ?, ?, ?, 'worst')",
           {teacher, worst.subject, worst.className, worst.year, atCap("M")});
    db.run("INSERT INTO fastest_fingers VALUES (?, ?)", {group, first});
    db.run("INSERT INTO timetables VALUES (?, ?, ?, ?)",
           {teacher, digitsAtCap("2"), digitsAtCap("6"), digitsAtCap("0")});
    for (int cell = 1; cell <= 84; ++cell)
        db.run("INSERT INTO timetable_cells VALUES (?, ?, ?, ?, ?)", texts({teacher, cell}, 3));
    return worst;
}

struct ReplySizes : testing::Test {
    static void SetUpTestSuite()
    {
        service = std::make_unique<TestService>();
        service->school().withDatabase([](Database& db) { worst = fillWorst(db); });
    }
    static void TearDownTestSuite() { service.reset(); }

    /// What every page of the worst centre names, and its pages' first numbers.
    static Variables asked()
    {
        Variables variables{{"userid", worst.teacher},
                            {"centrevalue", worst.centre},
                            {"centreid", worst.centre},
                            {"subject", worst.subject},
                            {"classname", worst.className},
                            {"classfocus", worst.className},
                            {"yeargroup", worst.year},
                            {"choice", "2"},
                            {"datanumber1", "1"},
                            {"studentnumber", "1"},
                            {"screennumber", "1"},
                            {"cardnumber", "1"},
                            {"cardchoice", "1"},
                            {"revisionnumber", "1"},
                            {"mindmapnumber", "1"},
                            {"termnumber", "1"},
                            {"ragnumber", "1"},
                            {"skillgapnumber", "1"},
                            {"gapnumber", worst.analysis},
                            {"gapanalysisnumber", worst.analysis},
                            {"studentid", worst.students.front()},
                            {"testnumber", worst.test},
                            {"testname", worst.quiz}};
        for (int number = 1; number <= 33; ++number) {
            for (const char* stem :
                 {"datenumber", "websitenumber", "feednumber", "studentnumber", "responses", "targetnumber"})
                variables[numbered(stem, number)] = std::to_string(number);
            variables[numbered("subjectnumber", number)] = std::to_string(number + 1);
        }
        return variables;
    }

    static Reply answer(const std::string& path, const Variables& variables)
    {
        return service->school().answer({.method = Method::post, .path = path, .body = formOf(variables)});
    }

    static inline std::unique_ptr<TestService> service;
    static inline Worst worst;
};

TEST_F(ReplySizes, EveryListFilledAtTheCapStaysUnderWhatTheAppTakes)
{
    const Variables student{{"userid", worst.students.front()}, {"yeargroup", "10"}};
    struct Page {
        const char* path;
        Variables changes;
        std::size_t items;
        /// How many of them the worst centre fills to the cap, or past it, as the class's notices in one.
        std::ptrdiff_t atCap;
    };
    const Page pages[] = {
        {"checkprofile1b.php", {}, 3, 3},
        {"passwordfinder4.php", {{"idvalue", worst.teacher}, {"userid", "N"}}, 36, 28},
        {"passwordfinder5.php", {{"idvalue", worst.teacher}, {"userid", "N"}}, 43, 28},
        {"cadrelsubject.php", {}, 257, 96},
        {"cadreltutor.php", {{"classname", worst.tutorClass}}, 321, 32},
        {"feedbackstudentnamec.php", {}, 68, 64},
        {"feedbackfastchecking2.php", {}, 1, 1},
        {"studentnameb2.php", {}, 33, 32},
        {"forumget2.php", {}, 25, 16},
        {"forumstudentname.php", {{"choice", worst.topic}}, 66, 65},
        {"gapget3.php", {}, 33, 16},
        {"gapload3.php", {}, 577, 577},
        {"gapoverview3.php", {}, 251, 216},
        {"gaploadreport2.php", {}, 6, 6},
        {"subjectnamee.php", {}, 15, 15},
        {"edittutor2.php", {}, 2, 2},
        {"checktutorhasbeenset2.php", {}, 1, 1},
        {"homeworknamec.php", {}, 3, 3},
        {"performancecomparison2.php", {}, 132, 12},
        {"dategetb.php", {}, 16, 8},
        {"websitesgetb.php", {}, 25, 16},
        {"housefeedget.php", {{"classname", worst.tutorClass}}, 17, 8},
        {"dataretrievee.php", student, 128, 113},
        {"podataretrievec7.php", {}, 214, 140},
        {"homeworkdataretrieve4.php", {}, 142, 126},
        {"tutorpodataretrieve3.php", {{"classname", worst.tutorClass}}, 127, 112},
        {"retrieverecordf.php", student, 59, 58},
        {"targetspeedy.php", student, 21, 5},
        {"triumphauthorc.php", student, 11, 5},
        {"retrievetutorrecorde.php", with({{"classname", worst.tutorClass}}, student), 9, 9},
        {"quizzesget3.php", {}, 25, 8},
        {"quizinfo2.php", {}, 9, 5},
        {"quizquestionsget2.php", {{"websitenumber1", worst.quiz}}, 49, 40},
        {"studentnamebb.php", {}, 65, 32},
        {"revisionquestion2d.php", {}, 11, 10},
        {"revisionmycard5b.php", {}, 2, 2},
        {"mindmapnamea.php", {}, 1, 1},
        {"studentnamec6.php", {}, 430, 198},
        {"studentnamedetention3.php", {}, 462, 132},
        {"skillstestgetd.php", {}, 25, 8},
        {"skillstestedit.php", {}, 9, 9},
        {"skillstestanalysisb.php", {}, 33, 9},
        {"ragregisterb.php", {}, 32, 32},
        {"timetablegetc.php", {}, 271, 269},
    };
    for (const auto& [path, changes, items, atCap] : pages) {
        SCOPED_TRACE(path);
        const Reply reply = answer(path, with(changes, asked()));
        ASSERT_EQ(reply.httpStatus, 200);
        const auto shown = itemsOf(reply);
        EXPECT_EQ(shown.size(), items);
        EXPECT_EQ(std::ranges::count_if(shown, [](const std::string& item) { return item.size() >= cap; }),
                  atCap);
        EXPECT_LT(qsizetype(reply.body.size()), Http::largestReply);
    }
}

TEST_F(ReplySizes, TheLargestFormTheAppSendsIsTakenAtTheCapAndLoadsUnderWhatTheAppTakes)
{
    // A new gap analysis: every free text at the cap, and every mark a number of as many digits.
    Variables saved{{"gapnumber", "0"}, {"titled", atCap("title")}};
    for (int slot = 1; slot <= 64; ++slot) {
        for (const char* stem : {"skill", "feed", "answer", "questionno"})
            saved[numbered(stem, slot)] = atCap(stem);
        for (const char* stem : {"feed", "answer"}) {
            for (const char* letter : {"b", "c"})
                saved[numbered(stem, slot) + letter] = atCap(stem);
        }
        saved[numbered("mark", slot)] = digitsAtCap("6");
    }
    saved = with(saved, {{"userid", worst.teacher},
                         {"centrevalue", worst.centre},
                         {"subject", worst.subject},
                         {"classname", worst.className},
                         {"yeargroup", worst.year}});
    ASSERT_EQ(saved.size(), 583u);
    const std::string body = formOf(saved);
    EXPECT_LT(body.size(), largestBody);

    httplib::Client client("127.0.0.1", service->address().port());
    const auto reply = client.Post("/gapsave3.php", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "success=true");

    const std::string id = service->sql("SELECT max(id) FROM gap_analyses").at(0).at(0);
    const Reply load = answer("gapload3.php", with({{"gapanalysisnumber", id}}, asked()));
    EXPECT_EQ(
        std::ranges::count_if(itemsOf(load), [](const std::string& item) { return item.size() == cap; }),
        577);
    EXPECT_LT(qsizetype(load.body.size()), Http::largestReply);

    // And one byte more in any of its texts is refused.
    for (const char* text : {"titled", "skill1", "feed64c", "answer7b", "questionno33"}) {
        Variables longer = saved;
        longer[text] += 'x';
        EXPECT_EQ(itemsOf(answer("gapsave3.php", longer)), std::vector<std::string>{"false"}) << text;
    }
}

TEST(ReplySize, FiveAnswersOfSevenMegabytesAreRefusedAndThePageOfAnswersIsRead)
{
    TestService service;
    const std::string topic = service.sql("SELECT id FROM forum_topics ORDER BY id LIMIT 1").at(0).at(0);
    httplib::Client client("127.0.0.1", service.address().port());
    const auto post = [&](const std::string& answer) {
        const auto reply =
            client.Post("/forumnew2.php", formOf({{"userid", "1"}, {"choice", topic}, {"answer", answer}}),
                        "application/x-www-form-urlencoded");
        return reply ? reply->body : "no reply";
    };

    // Each within the 8 MB of a request, and together more than the app takes, on a page after the answers
    // that are there already.
    const std::string firstNew =
        service.sql("SELECT count(*) + 1 FROM forum_answers WHERE topic = ?", {topic}).at(0).at(0);
    for (int answer = 0; answer < 5; ++answer)
        EXPECT_EQ(post(std::string(7'000'000, 'x')), "success=false");
    EXPECT_EQ(post(std::string(cap + 1, 'x')), "success=false");
    EXPECT_EQ(post(atCap("A typed answer")), "success=true");

    const auto page = client.Post("/forumstudentname.php",
                                  formOf({{"userid", "1"}, {"choice", topic}, {"studentnumber", firstNew}}),
                                  "application/x-www-form-urlencoded");
    ASSERT_TRUE(page);
    EXPECT_LT(qsizetype(page->body.size()), Http::largestReply);
    EXPECT_TRUE(itemsOf({.body = page->body}).at(32) == atCap("A typed answer"));
    EXPECT_EQ(service.sql("SELECT max(length(answer)) FROM forum_answers").at(0).at(0), std::to_string(cap));
}

TEST(ReplySize, AStudentsCommandStoresNoTextPastTheCapOnceEscaped)
{
    TestService service;
    const std::string user = service
                                 .sql("SELECT name FROM accounts JOIN enrolments ON student = accounts.id"
                                      " WHERE subject = 'MATHS' AND class = '10A' ORDER BY name LIMIT 1")
                                 .at(0)
                                 .at(0);
    const Variables answer{
        {"centre", "DEMO"},     {"user", user},   {"subject", "MATHS"}, {"topic", "SIMULTANEOUS EQUATIONS"},
        {"teacher", "TEACHER"}, {"class", "10A"}, {"pad", "written"}};
    // An ampersand is stored as a token of 28 bytes.
    const std::string fits(cap / 28, '&');
    const std::string over(cap / 28 + 1, '&');
    for (const char* command : {"answer-topic", "answer"}) {
        SCOPED_TRACE(command);
        EXPECT_THROW(service.school().runStudentCommand(command, with({{"answer", over}}, answer)), Refusal);
        EXPECT_NO_THROW(service.school().runStudentCommand(command, with({{"answer", fits}}, answer)));
    }
    EXPECT_THROW(
        service.school().runStudentCommand("join", with({{"class", std::string(cap + 1, 'A')}}, answer)),
        Refusal);
}

} // namespace
