#include "localservice/Roster.h"
#include "platform/Http.h"
#include "support/TestService.h"

#include <gtest/gtest.h>
#include <httplib.h>

// No reply of the local service passes what the app takes: every value that it stores is at most
// `longestValue` bytes and every piece of writing at most `longestWriting`, every list is a page of so many
// items, and a gap analysis, which a page may show whole, is stored by one request of at most 8 MB.

namespace {

using namespace school;

constexpr std::size_t largestBody = 8 * 1024 * 1024;

/// A text that starts with the seed and is as long as what it holds allows, of a character that a reply
/// sends as three.
std::string atCap(const std::string& seed, Holds holds = Holds::value)
{
    return seed + std::string(longestOf(holds) - seed.size(), '@');
}

std::string writingAtCap(const std::string& seed)
{
    return atCap(seed, Holds::writing);
}

/// A number at the cap, the digits after zeros.
std::string digitsAtCap(const std::string& digits)
{
    return std::string(longestValue - digits.size(), '0') + digits;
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

/// As any client may send a form: here, of texts that need no escape but to travel in a reply.
std::string rawFormOf(const Variables& variables)
{
    std::string form;
    for (const auto& [name, value] : variables) {
        EXPECT_EQ(value.find_first_of("&=%+"), std::string::npos);
        form += (form.empty() ? "" : "&") + name + '=' + value;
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

/// A centre of its own in the sample school, where every text is at its cap and every list fills its page: a
/// teacher with a tutor group, a class of 33 and all that they keep. Where a text may be any, it is of a
/// character that a reply sends as three bytes; where it must be a number, of digits. Its first gap analysis
/// is stored by the largest save that is taken, and its websites by the script that adds them.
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
    const auto texts = [&](Database::Parameters parameters, int count, Holds holds = Holds::value) {
        for (int text = 1; text <= count; ++text)
            parameters.emplace_back(atCap(numbered("X", text), holds));
        return parameters;
    };
    const auto writings = [&](Database::Parameters parameters, int count) {
        return texts(std::move(parameters), count, Holds::writing);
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
        Database::Parameters record = texts({student}, 6);
        record.emplace_back(writingAtCap("M")); // the ambition
        db.run("INSERT INTO tutor_records VALUES (?, ?, ?, ?, ?, ?, ?, ?)", record);
        db.run("INSERT INTO homework_grades VALUES (?, 10, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
               texts({enrolment}, 8));
        db.run("INSERT INTO feedback_answers (teaching_group, choice, student, answer) VALUES (?, 2, ?, ?)",
               {group, student, writingAtCap("A")});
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
               {first, worst.subject, today(), writingAtCap("G")});
        db.run("INSERT INTO triumphs (student, dated, triumph) VALUES (?, ?, ?)",
               {first, today(), writingAtCap("R")});
    }

    for (int number = 1; number <= 8; ++number) {
        const std::string topic = insert(
            "INSERT INTO forum_topics (author, subject, class, title, question) VALUES (?, ?, ?, ?, ?)",
            {teacher, worst.subject, worst.className, atCap("X1"), writingAtCap("X2")});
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
        db.run("INSERT INTO feed_notices (centre, class, dated, notice) VALUES (?, ?, ?, ?)",
               writings({worst.centre, worst.tutorClass, today()}, 1));
        db.run("INSERT INTO quiz_questions (quiz, question, a, b, c, d) VALUES (?, ?, ?, ?, ?, ?)",
               writings({worst.quiz}, 5));
        const std::string skill = insert("INSERT INTO test_skills (test, number, skill) VALUES (?, ?, ?)",
                                         writings({worst.test, number}, 1));
        if (number == 1) {
            for (const std::string& student : worst.students)
                db.run("INSERT INTO skill_ratings VALUES (?, ?, 1)", {skill, student});
        }
    }
    for (int answer = 0; answer < 33; ++answer)
        db.run("INSERT INTO forum_answers (topic, author, answer) VALUES (?, ?, ?)",
               {worst.topic, worst.students.at(answer), writingAtCap("A")});

    for (int skill = 1; skill <= 64; ++skill) {
        for (int student = 0; student < 16; ++student)
            db.run("INSERT INTO gap_marks VALUES (?, ?, ?, ?)",
                   {worst.analysis, worst.students.at(student), skill, digitsAtCap("3")});
    }

    db.run("INSERT INTO homework_tasks VALUES (?, ?, ?, ?)",
           {group, digitsAtCap("14"), digitsAtCap("3"), writingAtCap("H")});
    for (int card = 1; card <= 5; ++card)
        db.run("INSERT INTO revision_cards (owner, subject, class, question, answer) VALUES (?, ?, ?, ?, ?)",
               writings({teacher, worst.subject, worst.className}, 2));
    db.run("INSERT INTO mind_maps (owner, subject, class, year, title, name) VALUES (?, ?, ?, ?, ?, 'worst')",
           {teacher, worst.subject, worst.className, worst.year, atCap("M")});
    db.run("INSERT INTO fastest_fingers VALUES (?, ?)", {group, first});
    db.run("INSERT INTO timetables VALUES (?, ?, ?, ?)",
           {teacher, digitsAtCap("2"), digitsAtCap("6"), digitsAtCap("0")});
    for (int cell = 1; cell <= 84; ++cell)
        db.run("INSERT INTO timetable_cells VALUES (?, ?, ?, ?, ?)", texts({teacher, cell}, 3));
    return worst;
}

/// The skills of a page of the gap grid, which shows each of their texts.
constexpr int shownSkills = 8;

struct ReplySizes : testing::Test {
    static void SetUpTestSuite()
    {
        service = std::make_unique<TestService>();
        service->school().withDatabase([](Database& db) { worst = fillWorst(db); });
        largestSave = post("gapsave3.php", rawFormOf(largestAnalysis()));
        // Added as the app adds them, each text as long as the service takes.
        for (int website = 1; website <= 8; ++website)
            websitesAdded.push_back(
                post("websitenew.php", rawFormOf({{"userid", worst.teacher},
                                                  {"subject", worst.subject},
                                                  {"yeargroup", worst.year},
                                                  {"websitetitle", writingAtCap("X1")},
                                                  {"websiteaddress", writingAtCap("X2")}}))
                    .second);
    }
    static void TearDownTestSuite() { service.reset(); }

    /// The worst centre's first gap analysis, saved to hold the most that one save can, where a page of the
    /// grid shows it all: the texts of the first skills, as long as a body of 8 MB allows, and sent
    /// unescaped, so that the reply takes three bytes for each byte of the body.
    static Variables largestAnalysis()
    {
        const auto texts = [](std::size_t length) {
            Variables saved{{"userid", worst.teacher},  {"centrevalue", worst.centre},
                            {"subject", worst.subject}, {"classname", worst.className},
                            {"yeargroup", worst.year},  {"gapnumber", worst.analysis},
                            {"titled", atCap("TITLE")}};
            for (int slot = 1; slot <= 64; ++slot) {
                const std::string text(slot <= shownSkills ? length : 0, '@');
                for (const char* stem : {"skill", "feed", "answer", "questionno"})
                    saved[numbered(stem, slot)] = text;
                for (const char* stem : {"feed", "answer"}) {
                    for (const char* letter : {"b", "c"})
                        saved[numbered(stem, slot) + letter] = text;
                }
                saved[numbered("mark", slot)] = slot <= shownSkills ? "4" : "";
            }
            return saved;
        };
        const std::size_t textsShown = 8 * shownSkills;
        return texts(std::min(longestWriting, (largestBody - rawFormOf(texts(0)).size()) / textsShown));
    }

    /// Over HTTP, so that the server's own limits apply.
    static std::pair<int, std::string> post(const std::string& path, const std::string& body)
    {
        httplib::Client client("127.0.0.1", service->address().port());
        const auto reply = client.Post("/" + path, body, "application/x-www-form-urlencoded");
        return reply ? std::pair(reply->status, reply->body) : std::pair(0, std::string("no reply"));
    }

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
    static inline std::pair<int, std::string> largestSave;
    static inline std::vector<std::string> websitesAdded;
};

TEST_F(ReplySizes, EveryListFilledAtTheCapStaysUnderWhatTheAppTakes)
{
    const Variables student{{"userid", worst.students.front()}, {"yeargroup", "10"}};
    struct Page {
        const char* path;
        Variables changes;
        std::size_t items;
        /// How many of them the worst centre fills to the cap of a value, and how many are longer: writing,
        /// or values joined, as the class's notices in one.
        std::ptrdiff_t atCap, longer;
    };
    const Page pages[] = {
        {"checkprofile1b.php", {}, 3, 3, 0},
        {"passwordfinder4.php", {{"idvalue", worst.teacher}, {"userid", "N"}}, 36, 28, 0},
        {"passwordfinder5.php", {{"idvalue", worst.teacher}, {"userid", "N"}}, 43, 28, 0},
        {"cadrelsubject.php", {}, 257, 96, 0},
        {"cadreltutor.php", {{"classname", worst.tutorClass}}, 321, 32, 0},
        {"feedbackstudentnamec.php", {}, 68, 32, 32},
        {"feedbackfastchecking2.php", {}, 1, 1, 0},
        {"studentnameb2.php", {}, 33, 32, 0},
        {"forumget2.php", {}, 25, 16, 0},
        {"forumstudentname.php", {{"choice", worst.topic}}, 66, 32, 33},
        {"gapget3.php", {}, 33, 16, 0},
        {"gapload3.php", {}, 577, 1, 64},
        {"gapoverview3.php", {}, 251, 144, 64},
        {"gaploadreport2.php", {}, 6, 0, 6},
        {"subjectnamee.php", {}, 15, 15, 0},
        {"edittutor2.php", {}, 2, 2, 0},
        {"checktutorhasbeenset2.php", {}, 1, 1, 0},
        {"homeworknamec.php", {}, 3, 2, 1},
        {"performancecomparison2.php", {}, 132, 12, 0},
        {"dategetb.php", {}, 16, 8, 0},
        {"websitesgetb.php", {}, 25, 0, 16},
        {"housefeedget.php", {{"classname", worst.tutorClass}}, 17, 0, 8},
        {"dataretrievee.php", student, 128, 113, 0},
        {"podataretrievec7.php", {}, 214, 140, 0},
        {"homeworkdataretrieve4.php", {}, 142, 126, 0},
        {"tutorpodataretrieve3.php", {{"classname", worst.tutorClass}}, 127, 98, 14},
        {"retrieverecordf.php", student, 59, 58, 0},
        {"targetspeedy.php", student, 21, 0, 5},
        {"triumphauthorc.php", student, 11, 0, 5},
        {"retrievetutorrecorde.php", with({{"classname", worst.tutorClass}}, student), 9, 7, 2},
        {"quizzesget3.php", {}, 25, 8, 0},
        {"quizinfo2.php", {}, 9, 0, 5},
        {"quizquestionsget2.php", {{"websitenumber1", worst.quiz}}, 49, 0, 40},
        {"studentnamebb.php", {}, 65, 32, 0},
        {"revisionquestion2d.php", {}, 11, 0, 10},
        {"revisionmycard5b.php", {}, 2, 0, 2},
        {"mindmapnamea.php", {}, 1, 1, 0},
        {"studentnamec6.php", {}, 430, 198, 0},
        {"studentnamedetention3.php", {}, 462, 132, 0},
        {"skillstestgetd.php", {}, 25, 8, 0},
        {"skillstestedit.php", {}, 9, 1, 8},
        {"skillstestanalysisb.php", {}, 33, 1, 8},
        {"ragregisterb.php", {}, 32, 32, 0},
        {"timetablegetc.php", {}, 271, 269, 0},
    };
    ASSERT_EQ(largestSave.second, "success=true");
    ASSERT_EQ(websitesAdded, std::vector<std::string>(8, "success=true"));
    for (const auto& [path, changes, items, atCap, longer] : pages) {
        SCOPED_TRACE(path);
        const Reply reply = answer(path, with(changes, asked()));
        ASSERT_EQ(reply.httpStatus, 200);
        const auto shown = itemsOf(reply);
        EXPECT_EQ(shown.size(), items);
        EXPECT_EQ(std::ranges::count(shown, longestValue, &std::string::size), atCap);
        EXPECT_EQ(
            std::ranges::count_if(shown, [](const std::string& item) { return item.size() > longestValue; }),
            longer);
        EXPECT_LT(qsizetype(reply.body.size()), Http::largestReply);
    }
}

TEST_F(ReplySizes, TheLargestSaveIsTakenAndItsAnalysisLoadsUnderWhatTheAppTakes)
{
    // The most that one body stores, saved before the pages were read, and one byte more.
    const std::string largest = rawFormOf(largestAnalysis());
    EXPECT_GT(largest.size(), largestBody - 8 * shownSkills);
    EXPECT_EQ(largestSave, std::pair(200, std::string("success=true")));
    EXPECT_EQ(post("gapsave3.php", largest + std::string(largestBody + 1 - largest.size(), '@')).first, 413);

    const Reply load = answer("gapload3.php", with({{"gapanalysisnumber", worst.analysis}}, asked()));
    const auto loaded = itemsOf(load);
    const std::size_t textLength = largestAnalysis().at("skill1").size();
    EXPECT_EQ(std::ranges::count(loaded, textLength, &std::string::size), 8 * shownSkills);
    EXPECT_GT(load.body.size(), 3 * (largestBody - longestWriting));
    EXPECT_LT(qsizetype(load.body.size()), Http::largestReply);

    // A new analysis as the app sends it, each byte of its texts escaped as three, and all as long as fits.
    const auto appSave = [&](std::size_t length) {
        Variables saved{{"gapnumber", "0"}, {"titled", atCap("TITLE")}};
        for (int slot = 1; slot <= 64; ++slot) {
            for (const char* stem : {"skill", "feed", "answer", "questionno"})
                saved[numbered(stem, slot)] = numbered(stem, slot) + std::string(length, '@');
            for (const char* stem : {"feed", "answer"}) {
                for (const char* letter : {"b", "c"})
                    saved[numbered(stem, slot) + letter] =
                        numbered(stem, slot) + letter + std::string(length, '@');
            }
            saved[numbered("mark", slot)] = digitsAtCap("6");
        }
        return with(saved, {{"userid", worst.teacher},
                            {"centrevalue", worst.centre},
                            {"subject", worst.subject},
                            {"classname", worst.className},
                            {"yeargroup", worst.year}});
    };
    const Variables saved = appSave((largestBody - formOf(appSave(0)).size()) / (512 * 3));
    ASSERT_EQ(saved.size(), 583u);
    const std::string body = formOf(saved);
    EXPECT_GT(body.size(), largestBody - 512 * 3);
    EXPECT_EQ(post("gapsave3.php", body), std::pair(200, std::string("success=true")));

    const std::string id = service->sql("SELECT max(id) FROM gap_analyses").at(0).at(0);
    const Reply app = answer("gapload3.php", with({{"gapanalysisnumber", id}}, asked()));
    const auto texts = itemsOf(app);
    ASSERT_EQ(texts.size(), 577u);
    for (const std::string& text : texts)
        EXPECT_TRUE(std::ranges::count(saved, text, &Variables::value_type::second) > 0)
            << text.substr(0, 20);
    EXPECT_LT(qsizetype(app.body.size()), Http::largestReply);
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
    EXPECT_EQ(post(std::string(longestWriting + 1, 'x')), "success=false");
    EXPECT_EQ(post(writingAtCap("A typed answer")), "success=true");

    const auto page = client.Post("/forumstudentname.php",
                                  formOf({{"userid", "1"}, {"choice", topic}, {"studentnumber", firstNew}}),
                                  "application/x-www-form-urlencoded");
    ASSERT_TRUE(page);
    EXPECT_LT(qsizetype(page->body.size()), Http::largestReply);
    EXPECT_TRUE(itemsOf({.body = page->body}).at(32) == writingAtCap("A typed answer"));
    EXPECT_EQ(service.sql("SELECT max(length(answer)) FROM forum_answers").at(0).at(0),
              std::to_string(longestWriting));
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
    const std::string fits(longestWriting / 28, '&');
    const std::string over(longestWriting / 28 + 1, '&');
    for (const char* command : {"answer-topic", "answer"}) {
        SCOPED_TRACE(command);
        EXPECT_THROW(service.school().runStudentCommand(command, with({{"answer", over}}, answer)), Refusal);
        EXPECT_NO_THROW(service.school().runStudentCommand(command, with({{"answer", fits}}, answer)));
    }
    EXPECT_THROW(service.school().runStudentCommand(
                     "join", with({{"class", std::string(longestValue + 1, 'A')}}, answer)),
                 Refusal);
}

} // namespace
