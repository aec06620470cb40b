#include "localservice/Roster.h"
#include "localservice/School.h"
#include "localservice/Server.h"
#include "support/Printers.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <random>
#include <regex>
#include <set>

using namespace school;

// Every script, sent what it reads with every kind of bad value: each is refused and changes nothing, or is
// a well-formed write; none fails or stops the service. The scripts are found in the features, and what each
// reads is learned by asking it until it answers.

namespace {

namespace fs = std::filesystem;

using Kind = Call::Asked::Kind;

/// A variable that a script reads.
struct Read {
    std::string name;
    /// The strictest way in which it was read.
    Kind kind;
    /// Whether it was also read as plain text, as where an empty id stands for an empty row.
    bool isAlsoText;
    /// The most bytes that every read of it takes.
    std::size_t longest;
};

/// Each variable once, in the order first asked.
class Reads {
public:
    void add(const Read& each)
    {
        const auto [known, isNew] = m_index.try_emplace(each.name, m_all.size());
        if (isNew)
            return m_all.push_back(each);
        Read& read = m_all[known->second];
        read.isAlsoText = read.isAlsoText || each.isAlsoText;
        read.longest = std::min(read.longest, each.longest);
        if (each.kind != Kind::text)
            read.kind = each.kind;
    }

    const std::vector<Read>& all() const { return m_all; }
    bool contains(const std::string& name) const { return m_index.contains(name); }

private:
    std::vector<Read> m_all;
    std::unordered_map<std::string, std::size_t> m_index;
};

/// What a script made of some variables, undone afterwards.
struct Trial {
    enum Result { done, refused, failed } result;
    std::string why;
    Reads asked;
    Reply reply;
};

struct Undo {};

/// Ids and names of the sample school that a script may need.
struct Sample {
    std::string teacher;
    std::vector<std::string> mathsClass;
    std::vector<std::string> tutees;
    std::vector<std::string> mathsEnrolments;
    std::map<std::string, std::string> names;
    /// A website's title and address.
    std::string webtitle, webaddress;
    /// The file name of a mind map's picture, and its bytes.
    std::string picture;
    std::string jpeg;
};

std::string pathOf(const Script& script, const Sample& sample)
{
    return script.path.starts_with('*') ? sample.picture : std::string(script.path);
}

Trial tryScript(School& school, const Script& script, const Sample& sample, const Variables& variables,
                const std::string& body)
{
    Trial trial{};
    try {
        school.withDatabase([&](Database& db) {
            Call call{.db = db, .variables = variables, .path = pathOf(script, sample), .body = body};
            try {
                trial.reply = script.answer(call);
                trial.result = trial.reply.body == "success=false" ? Trial::refused : Trial::done;
                trial.why = trial.reply.body.substr(0, 60);
            } catch (const Refusal& refusal) {
                trial = {.result = Trial::refused, .why = refusal.what()};
            } catch (const SQLite::Exception& failure) {
                trial = {.result =
                             failure.getErrorCode() == SQLITE_CONSTRAINT ? Trial::refused : Trial::failed,
                         .why = failure.what()};
            } catch (const std::exception& failure) {
                trial = {.result = Trial::failed, .why = failure.what()};
            }
            for (const auto& [name, kind, holds] : call.asked)
                trial.asked.add({name, kind, kind == Kind::text, longestOf(holds)});
            throw Undo();
        });
    } catch (const Undo&) {
    }
    return trial;
}

std::vector<std::string> candidatesFor(const Read& variable, const Sample& sample)
{
    const std::string& name = variable.name;
    std::smatch parts;
    static std::map<std::string, std::regex> compiled;
    const auto matches = [&](const char* pattern) {
        return std::regex_match(name, parts, compiled.try_emplace(pattern, pattern).first->second);
    };

    if (matches("(studentid|idvalue)(\\d+)")) {
        // A page's first row holds a student, and the others may stay empty.
        const auto row = std::size_t(std::stoi(parts[2])) - 1;
        std::vector<std::string> ids;
        if (row > 0)
            ids.emplace_back();
        for (const auto* group : {&sample.mathsClass, &sample.tutees, &sample.mathsEnrolments}) {
            if (row < group->size())
                ids.push_back(group->at(row));
        }
        if (row == 0)
            ids.emplace_back();
        return ids;
    }
    if (matches("dataid\\d+"))
        return {"MATHS", ""};
    if (matches("dated"))
        return {"01/02/27"};
    if (matches("dated2"))
        return {"27/02/01"};
    if (matches("webtitle"))
        return {sample.webtitle};
    if (matches("webaddress"))
        return {sample.webaddress};
    if (matches("revisionqu"))
        return {"A", sample.picture.substr(0, sample.picture.find('.'))};
    if (matches("username|studentname"))
        return {sample.names.at(sample.mathsClass.front()), sample.names.at(sample.tutees.front())};
    if (name.find("centre") != name.npos)
        return {"DEMO"};
    if (matches("userid|teacherid|idvalue|ownerid"))
        return {sample.teacher, sample.mathsClass.front(), sample.tutees.front()};
    if (matches("loginuserid"))
        return {"TEACHER"};
    if (matches("(login|update)password"))
        return {"1234"};
    if (matches("new(userid|password)"))
        return {"NEWTEACHER"};
    if (matches(".*email"))
        return {"teacher@demo.example", "new@demo.example"};
    if (matches("(add)?subject|choicesubject"))
        return {"MATHS", "TUTOR", "PHYSICS"};
    // One script names a group's subject by its class, and its class by a second one.
    if (matches("classname2"))
        return {"10A", "10Z"};
    if (matches("(add)?class(name|focus)?"))
        return {"10A", "10T", "11B", "MATHS"};
    if (name.find("year") != name.npos)
        return {"10", "11", "0", ""};
    if (variable.kind == Kind::number) {
        std::vector<std::string> numbers{"1", "0"};
        for (int number = 2; number <= 24; ++number)
            numbers.push_back(std::to_string(number));
        return numbers;
    }
    return {"1", "A", "5B", "", "B", sample.picture};
}

/// The same variable in the rows of a page after its own, as far as any page goes.
std::vector<Read> laterRows(const Read& variable)
{
    static const std::regex numbered("(\\D+)(\\d+)(\\D*)");
    std::smatch parts;
    std::vector<Read> later;
    if (!std::regex_match(variable.name, parts, numbered))
        return later;
    for (int row = std::stoi(parts[2]) + 1; row <= 100; ++row) {
        later.push_back(variable);
        later.back().name = parts[1].str() + std::to_string(row) + parts[3].str();
    }
    return later;
}

/// A request that the script answers. Each variable that it asks for gets a likely value; while it refuses,
/// one variable at a time, from the last asked back, tries its other values, and the first that takes the
/// script further is kept.
struct Learned {
    Variables variables;
    Reads asked;
    Trial last;
};

Learned learn(School& school, const Script& script, const Sample& sample, const std::string& body)
{
    Learned learned;
    const auto attempt = [&](const Variables& variables) {
        Trial trial = tryScript(school, script, sample, variables, body);
        for (const auto& each : trial.asked.all())
            learned.asked.add(each);
        return trial;
    };
    const auto missingIn = [](const Trial& trial, const Variables& variables) {
        return std::ranges::find_if(trial.asked.all(),
                                    [&](const Read& each) { return !variables.contains(each.name); });
    };

    learned.last = attempt(learned.variables);
    for (int step = 0; step < 2000 && learned.last.result == Trial::refused; ++step) {
        if (const auto missing = missingIn(learned.last, learned.variables);
            missing != learned.last.asked.all().end()) {
            // The same for the rows of a page that come after, to save asking for each in turn.
            learned.variables[missing->name] = candidatesFor(*missing, sample).front();
            for (const Read& later : laterRows(*missing))
                learned.variables.try_emplace(later.name, candidatesFor(later, sample).front());
            learned.last = attempt(learned.variables);
            continue;
        }
        bool isFurther = false;
        const std::vector<Read> asked = learned.last.asked.all();
        for (auto each = asked.rbegin(); each != asked.rend() && !isFurther; ++each) {
            for (const std::string& candidate : candidatesFor(*each, sample)) {
                Variables changed = learned.variables;
                if (std::exchange(changed[each->name], candidate) == candidate)
                    continue;
                const Trial trial = attempt(changed);
                isFurther = trial.result != Trial::refused ||
                            missingIn(trial, changed) != trial.asked.all().end() ||
                            trial.asked.all().size() > asked.size();
                if (isFurther) {
                    // So too the rows after, where the value would do for them, and they are yet to be read.
                    for (const Read& later : laterRows(*each)) {
                        if (!learned.asked.contains(later.name) &&
                            std::ranges::count(candidatesFor(later, sample), candidate) > 0)
                            changed[later.name] = candidate;
                    }
                    learned.variables = std::move(changed);
                    learned.last = trial;
                    break;
                }
            }
        }
        if (!isFurther)
            break;
    }
    // What the answered request reads, and no more.
    learned.asked = learned.last.asked;
    std::erase_if(learned.variables,
                  [&](const auto& variable) { return !learned.asked.contains(variable.first); });
    return learned;
}

// Requests as raw bytes, so that they can be malformed in ways that no client would write.

std::string encoded(std::string_view text)
{
    std::string out;
    for (const unsigned char byte : text) {
        if (std::isalnum(byte))
            out += char(byte);
        else
            out += "%" + std::string{"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
    }
    return out;
}

std::string formOf(const Variables& variables)
{
    std::string form;
    for (const auto& [name, value] : variables)
        form += (form.empty() ? "" : "&") + encoded(name) + "=" + encoded(value);
    return form;
}

struct Case {
    std::string what;
    std::string form;
};

const std::vector<std::string> badNumbers{"-1",
                                          "-0",
                                          "+1",
                                          " 1",
                                          "1 ",
                                          "1.5",
                                          "1e3",
                                          "0x10",
                                          "x",
                                          "",
                                          "99999999999999999999",
                                          "9223372036854775808",
                                          "-9223372036854775809",
                                          "\xef\xbc\x91"};
const std::vector<std::string> hostileTexts{"",
                                            "'",
                                            "\"",
                                            "O'Brien \"Bob\"",
                                            "'); DROP TABLE accounts; --",
                                            "1 OR 1=1",
                                            "%",
                                            "_",
                                            "\\",
                                            "\xff\xfe\xc3",
                                            "\xed\xa0\x80",
                                            "<b>&amp;</b>",
                                            "\t\r\n",
                                            std::string(100'000, 'x'),
                                            "0",
                                            "-1",
                                            "99999999999999999999",
                                            "A\xCC\x81",
                                            "😀"};
/// Ways to write a form's bytes badly, each standing for the value.
const std::vector<std::string> percentJunk{"%", "%4", "%zz", "%%41", "%G1", "%00%", "+%2", "%u0041"};

/// Up to `count` of them, the same ones for the same seed.
template <class Each>
std::vector<Each> someOf(const std::vector<Each>& all, std::size_t count, std::minstd_rand& random)
{
    std::vector<Each> some;
    std::ranges::sample(all, std::back_inserter(some), count, random);
    return some;
}

std::vector<Read> someOf(const Learned& learned, std::size_t count, std::minstd_rand& random)
{
    std::vector<Read> present;
    std::ranges::copy_if(learned.asked.all(), std::back_inserter(present),
                         [&](const Read& each) { return learned.variables.contains(each.name); });
    return someOf(present, count, random);
}

std::string with(const Learned& learned, const std::string& name, const std::string& value)
{
    Variables variables = learned.variables;
    variables[name] = value;
    return formOf(variables);
}

std::string without(const Learned& learned, const std::string& name)
{
    Variables variables = learned.variables;
    variables.erase(name);
    return formOf(variables);
}

/// The cases that must be refused and leave the school as it was: each variable missing, and some of them
/// malformed in every way.
std::vector<Case> refusedCases(const Learned& learned, std::minstd_rand& random)
{
    std::vector<Case> cases;
    for (const auto& each : someOf(learned, 16, random))
        cases.push_back({each.name + " missing", without(learned, each.name)});

    for (const auto& [name, kind, isAlsoText, longest] : someOf(learned, 6, random)) {
        const std::string& value = learned.variables.at(name);
        cases.push_back({name + " with no value", without(learned, name) + "&" + encoded(name)});
        cases.push_back({name + " with a NUL", with(learned, name, value + std::string(1, '\0') + "1")});
        if (kind == Kind::item)
            cases.push_back({name + " with a comma", with(learned, name, value + ",x")});
        if (kind != Kind::number)
            continue;
        for (const auto& bad : someOf(badNumbers, 6, random)) {
            if (!bad.empty() || !isAlsoText)
                cases.push_back({name + " as " + bad.substr(0, 24), with(learned, name, bad)});
        }
        for (const auto& junk : someOf(percentJunk, 3, random))
            cases.push_back(
                {name + " as " + junk, without(learned, name) + "&" + encoded(name) + "=" + junk});
    }
    return cases;
}

/// Hostile cases that a script may take as they are: free text of all kinds, repeats and junk.
std::vector<Case> hostileCases(const Learned& learned, std::minstd_rand& random)
{
    std::vector<Case> cases;
    for (const auto& [name, kind, isAlsoText, longest] : someOf(learned, 6, random)) {
        if (kind != Kind::number) {
            for (const auto& text : someOf(hostileTexts, 6, random))
                cases.push_back({name + " as " + text.substr(0, 24), with(learned, name, text)});
            for (const auto& junk : someOf(percentJunk, 3, random))
                cases.push_back(
                    {name + " as " + junk, without(learned, name) + "&" + encoded(name) + "=" + junk});
        }
        cases.push_back({name + " twice", formOf(learned.variables) + "&" + encoded(name) + "=" +
                                              encoded(hostileTexts[random() % hostileTexts.size()])});
        cases.push_back({name + " after junk", "&&=&%=%&" + percentJunk[random() % percentJunk.size()] + "&" +
                                                   formOf(learned.variables)});
    }
    return cases;
}

/// The school's whole content, through a connection of its own.
class Observer {
public:
    explicit Observer(const fs::path& file) : m_connection(file.string(), SQLite::OPEN_READONLY) {}

    std::int64_t version() { return m_connection.execAndGet("PRAGMA data_version").getInt64(); }

    std::string dump()
    {
        std::string all;
        SQLite::Statement tables(m_connection, "SELECT name, sql FROM sqlite_schema ORDER BY name");
        while (tables.executeStep()) {
            const std::string table = tables.getColumn(0).getString();
            all += tables.getColumn(1).getString() + '\n';
            if (tables.getColumn(1).getString().starts_with("CREATE TABLE")) {
                SQLite::Statement rows(m_connection, "SELECT * FROM \"" + table + "\"");
                while (rows.executeStep()) {
                    for (int column = 0; column < rows.getColumnCount(); ++column)
                        all += rows.getColumn(column).getString() + '\x1f';
                    all += '\n';
                }
            }
        }
        return all;
    }

    std::string integrity() { return m_connection.execAndGet("PRAGMA integrity_check").getString(); }

    /// How many values of all that the school stores are the text.
    std::int64_t countOf(const std::string& text)
    {
        std::int64_t count = 0;
        SQLite::Statement tables(m_connection, "SELECT name FROM sqlite_schema WHERE type = 'table'");
        while (tables.executeStep()) {
            const std::string table = tables.getColumn(0).getString();
            SQLite::Statement columns(m_connection, "SELECT name FROM pragma_table_info(?)");
            columns.bind(1, table);
            while (columns.executeStep()) {
                SQLite::Statement matches(m_connection, "SELECT count(*) FROM \"" + table + "\" WHERE \"" +
                                                            columns.getColumn(0).getString() + "\" = ?");
                matches.bind(1, text);
                matches.executeStep();
                count += matches.getColumn(0).getInt64();
            }
        }
        return count;
    }

private:
    SQLite::Database m_connection;
};

bool isRefusal(const Reply& reply)
{
    return reply.httpStatus == 200 ? reply.body == "success=false"
                                   : reply.httpStatus >= 400 && reply.httpStatus < 500;
}

/// The one upload: its variables come in the query, and the picture as the body.
std::string uploadFor(const Script& script, const Sample& sample)
{
    return script.path == "save_img.php" ? sample.jpeg : "";
}

struct HostileRequests : testing::Test {
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        School school(sampleFile().parent_path());
        school.fillWithSample();
        school.withDatabase([](Database& db) {
            const auto ids = [&](const char* subject, const char* className,
                                 Id Member::*id = &Member::student) {
                std::vector<std::string> all;
                for (const Member& member : roster(db, sampleGroup(db, subject, className))) {
                    all.push_back(std::to_string(member.*id));
                    sample.names[std::to_string(member.student)] = member.name;
                }
                return all;
            };
            sample.teacher = std::to_string(*db.number("SELECT id FROM accounts WHERE name = 'TEACHER'"));
            sample.mathsClass = ids("MATHS", "10A");
            sample.tutees = ids("TUTOR", "10T");
            sample.mathsEnrolments = ids("MATHS", "10A", &Member::enrolment);
            const auto website = db.rows("SELECT title, address FROM websites ORDER BY id").at(0);
            sample.webtitle = website[0];
            sample.webaddress = website[1];
            // A colleague's, so that none of the teacher's deletes sent before it takes it away.
            constexpr char colleaguesPicture[] = R"(
                SELECT mind_maps.name || '.jpeg' FROM mind_maps JOIN accounts ON accounts.id = owner
                WHERE accounts.name <> 'TEACHER' ORDER BY mind_maps.id)";
            sample.picture = db.rows(colleaguesPicture).at(0).at(0);
            sample.jpeg = db.rows("SELECT jpeg FROM mind_map_pictures ORDER BY map").at(0).at(0);
        });
        // Learned once, and undone, so that each test starts from the sample school.
        for (const Feature& feature : allFeatures()) {
            for (const Script& script : feature.scripts)
                learnedScripts.emplace_back(&script,
                                            learn(school, script, sample, uploadFor(script, sample)));
        }
        sampleDump = Observer(sampleFile()).dump();
    }

    static void TearDownTestSuite()
    {
        learnedScripts.clear();
        folder.reset();
    }

    static fs::path sampleFile() { return fs::path(folder->filePath("sample/school.db").toStdString()); }

    /// A fresh copy of the sample school.
    fs::path copyOfSample(const std::string& name)
    {
        const fs::path copy = fs::path(folder->path().toStdString()) / name;
        fs::create_directories(copy);
        fs::copy_file(sampleFile(), copy / "school.db", fs::copy_options::overwrite_existing);
        return copy;
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline Sample sample;
    static inline std::vector<std::pair<const Script*, Learned>> learnedScripts;
    static inline std::string sampleDump;
};

TEST_F(HostileRequests, EveryScriptRefusesBadVariablesAndChangesNothing)
{
    std::minstd_rand random(20261229);
    int scripts = 0;
    for (const auto& [script, learned] : learnedScripts) {
        const std::string path = pathOf(*script, sample);
        SCOPED_TRACE(path);
        EXPECT_EQ(learned.last.result, Trial::done)
            << learned.last.why << " with " << formOf(learned.variables).substr(0, 300);
        if (learned.last.result != Trial::done)
            continue;

        const fs::path copy = copyOfSample(std::to_string(++scripts));
        School school(copy, std::chrono::milliseconds(0));
        Observer observer(copy / "school.db");
        const std::string upload = uploadFor(*script, sample);
        const auto send = [&](const std::string& form, Method method) {
            const bool inQuery = !upload.empty() || method == Method::get;
            return school.answer({.method = method,
                                  .path = path,
                                  .query = inQuery ? form : "",
                                  .body = inQuery ? upload : form,
                                  .isUpload = !upload.empty()});
        };
        const std::string form = formOf(learned.variables);

        for (const auto& [what, malformed] : someOf(refusedCases(learned, random), 120, random)) {
            const auto version = observer.version();
            const Reply reply = send(malformed, script->method);
            EXPECT_TRUE(isRefusal(reply))
                << what << ": " << reply.httpStatus << ' ' << reply.body.substr(0, 80);
            EXPECT_EQ(observer.version(), version) << what << " changed the school";
        }
        EXPECT_EQ(send(form, script->method == Method::post ? Method::get : Method::post).httpStatus, 404);
        EXPECT_TRUE(observer.dump() == sampleDump) << "the refused requests changed the school";

        for (const auto& [what, hostile] : someOf(hostileCases(learned, random), 120, random)) {
            const auto version = observer.version();
            const Reply reply = send(hostile, script->method);
            EXPECT_TRUE(reply.httpStatus == 200 || isRefusal(reply))
                << what << ": " << reply.httpStatus << ' ' << reply.body.substr(0, 80);
            if (isRefusal(reply)) {
                EXPECT_EQ(observer.version(), version) << what << " was refused, yet changed the school";
            }
            if (reply.contentType.starts_with("text/html")) {
                EXPECT_EQ(reply.body.find("<b>"), std::string::npos) << what << " is shown as markup";
            }
        }
        EXPECT_EQ(observer.integrity(), "ok");
        EXPECT_EQ(send(form, script->method).httpStatus, 200) << "after all that";
    }
    EXPECT_EQ(scripts, 122) << "121 paths and the pictures";
}

TEST_F(HostileRequests, EveryPathTurnsAwayWhatAWebPageCouldSendAndBodiesTooLarge)
{
    std::minstd_rand random(20261230);
    const fs::path copy = copyOfSample("over http");
    School school(copy, std::chrono::milliseconds(0));
    Observer observer(copy / "school.db");
    const Server server(0, std::bind_front(&School::answer, &school));
    httplib::Client client(server.baseAddress().substr(0, server.baseAddress().size() - 1));
    client.set_url_encode(false);

    constexpr std::size_t largestBody = 8 * 1024 * 1024;
    // Bodies near and over the limit take a while, so only some paths are sent them.
    std::vector<const Script*> large;
    for (const auto& [script, learned] : learnedScripts) {
        if (script->method == Method::post && uploadFor(*script, sample).empty())
            large.push_back(script);
    }
    large = someOf(large, 2, random);

    for (const auto& [script, learned] : learnedScripts) {
        const std::string path = pathOf(*script, sample);
        SCOPED_TRACE(path);
        const std::string target = "/" + std::regex_replace(path, std::regex(" "), "%20");
        const std::string form = formOf(learned.variables);

        const auto statusOf = [&](const httplib::Headers& headers, const std::string& body = {}) {
            const auto reply = script->method == Method::get
                                   ? client.Get(target + "?" + form, headers)
                                   : client.Post(target, headers, body.empty() ? form : body,
                                                 "application/x-www-form-urlencoded");
            return reply ? reply->status : 0;
        };
        const auto version = observer.version();
        EXPECT_EQ(statusOf({{"Host", "school.example"}}), 403);
        EXPECT_EQ(statusOf({{"Host", "127.0.0.1.example:80"}}), 403);
        EXPECT_EQ(statusOf({{"Origin", "null"}}), 403);
        EXPECT_EQ(statusOf({{"Origin", "http://127.0.0.1"}}), 403);
        EXPECT_EQ(statusOf({{"Sec-Fetch-Site", "cross-site"}}), 403);
        EXPECT_EQ(statusOf({{"Sec-Fetch-Site", "same-site"}}), 403);
        const auto other = script->method == Method::get
                               ? client.Post(target, form, "application/x-www-form-urlencoded")
                               : client.Get(target + "?" + form);
        EXPECT_TRUE(other && other->status == 404);
        const auto strange = client.Delete(target);
        EXPECT_TRUE(strange && strange->status >= 400 && strange->status < 500);

        if (std::ranges::find(large, script) != large.end()) {
            EXPECT_EQ(statusOf({}, form + "&x=" + std::string(largestBody, 'x')), 413);
            EXPECT_EQ(observer.version(), version) << "a refused request changed the school";
            const std::string padding(largestBody - form.size() - 3, 'x');
            EXPECT_EQ(statusOf({}, form + "&x=" + padding), 200) << "a body just under the limit";
        } else {
            EXPECT_EQ(observer.version(), version) << "a refused request changed the school";
        }
        EXPECT_EQ(statusOf({}), 200) << "after all that";
    }
    EXPECT_EQ(observer.integrity(), "ok");
}

TEST_F(HostileRequests, EveryScriptRefusesATextLongerThanAnyoneWouldTypeAndChangesNothing)
{
    std::minstd_rand random(20270101);
    const fs::path copy = copyOfSample("long");
    School school(copy, std::chrono::milliseconds(0));
    Observer observer(copy / "school.db");

    for (const auto& [script, learned] : learnedScripts) {
        const std::string path = pathOf(*script, sample);
        const std::string upload = uploadFor(*script, sample);
        for (const auto& [name, kind, isAlsoText, longest] : someOf(learned, 6, random)) {
            // What it was, but for its length: a number as written with zeros before it.
            const std::string& value = learned.variables.at(name);
            const std::string padding(longest + 1 - value.size(), kind == Kind::number ? '0' : 'x');
            const std::string form =
                with(learned, name, kind == Kind::number ? padding + value : value + padding);
            const bool inQuery = !upload.empty() || script->method == Method::get;
            const auto version = observer.version();
            const Reply reply = school.answer({.method = script->method,
                                               .path = path,
                                               .query = inQuery ? form : "",
                                               .body = inQuery ? upload : form,
                                               .isUpload = !upload.empty()});
            EXPECT_TRUE(isRefusal(reply)) << path << ' ' << name << ": " << reply.body.substr(0, 80);
            EXPECT_EQ(observer.version(), version) << path << ' ' << name << " changed the school";
        }
    }
}

TEST_F(HostileRequests, EveryScriptThatStoresWritingTakesItAtItsCapAndRefusesAByteMore)
{
    // What each reads as writing, its numbers standing as "#": what the app escapes as typed free text, and a
    // website's title and address, which it sends as typed.
    const std::map<std::string, std::set<std::string>> writing{
        {"feednew.php", {"feedevent"}},
        {"forumnew.php", {"question"}},
        {"forumnew2.php", {"answer"}},
        {"gapsave3.php",
         {"answer#", "answer#b", "answer#c", "feed#", "feed#b", "feed#c", "questionno#", "skill#"}},
        {"homeworksetter2.php", {"task"}},
        {"quizquestionsedit2.php", {"answera", "answerb", "answerc", "answerd", "question"}},
        {"quizquestionssave2.php", {"answera", "answerb", "answerc", "answerd", "question"}},
        {"revisionadd3.php", {"revisionans", "revisionqu"}},
        {"revisioncardreport.php", {"revisionans", "revisionqu"}},
        {"revisionedit2.php", {"revisionans", "revisionqu"}},
        {"skillstestsaved.php", {"testresult#"}},
        {"skillstestsavef.php", {"testresult#"}},
        {"targetadd.php", {"targetnumber"}},
        {"triumphadd.php", {"targetnumber"}},
        {"updatetutorrecord4.php", {"ambition"}},
        {"websitenew.php", {"websiteaddress", "websitetitle"}},
        {"websitereport.php", {"webaddress", "webtitle"}},
    };
    std::minstd_rand random(20261230);
    const fs::path copy = copyOfSample("writing");
    School school(copy, std::chrono::milliseconds(0));
    Observer observer(copy / "school.db");

    std::map<std::string, std::set<std::string>> found;
    for (const auto& [script, learned] : learnedScripts) {
        std::vector<Read> writings;
        std::ranges::copy_if(learned.asked.all(), std::back_inserter(writings), [&](const Read& each) {
            return each.longest == longestWriting && learned.variables.contains(each.name);
        });
        for (const Read& each : writings)
            found[std::string(script->path)].insert(std::regex_replace(each.name, std::regex("\\d+"), "#"));

        for (const auto& [name, kind, isAlsoText, longest] : someOf(writings, 4, random)) {
            SCOPED_TRACE(std::string(script->path) + ' ' + name);
            // As the app sends a typed text, escaped: all commas but for the words that tell it apart.
            const std::string words = std::string(script->path) + ' ' + name;
            const std::string atCap = words + std::string(longestWriting - words.size(), '@');
            if (script->path == "websitereport.php") {
                // A report names a website by its texts, so one of each length is there to be named.
                for (const std::string& text : {atCap, atCap + "@"}) {
                    Variables website = learned.variables;
                    website[name] = text;
                    school.withDatabase([&](Database& db) {
                        db.run("INSERT INTO websites (subject, owner, title, address) VALUES (?, ?, ?, ?)",
                               {website.at("subject"), website.at("ownerid"), website.at("webtitle"),
                                website.at("webaddress")});
                    });
                }
            }
            const auto version = observer.version();
            const Reply longer = school.answer({.method = Method::post,
                                                .path = pathOf(*script, sample),
                                                .body = with(learned, name, atCap + "@")});
            EXPECT_TRUE(isRefusal(longer)) << longer.body.substr(0, 80);
            EXPECT_EQ(observer.version(), version) << "a refused request changed the school";

            const Reply taken = school.answer({.method = Method::post,
                                               .path = pathOf(*script, sample),
                                               .body = with(learned, name, atCap)});
            EXPECT_EQ(taken.body, "success=true");
            EXPECT_NE(observer.version(), version) << "nothing was stored";
            EXPECT_EQ(observer.countOf(atCap), 1) << "stored whole";
        }
    }
    EXPECT_EQ(found, writing);
}

/// How many items a list reply has; none for any other.
qsizetype itemsIn(const Reply& reply)
{
    return reply.body.starts_with("var1=") ? std::ranges::count(decodeForm(reply.body).at("var1"), ',') + 1
                                           : 0;
}

TEST_F(HostileRequests, StoredTextKeepsEveryListInShapeAndEveryPageEscaped)
{
    std::minstd_rand random(20261231);
    const fs::path copy = copyOfSample("stored");
    School school(copy, std::chrono::milliseconds(0));

    // Each read as learned, and with some of its numbers moved on, so that later pages are read too.
    struct Reading {
        const Script* script;
        Variables variables;
        Reply before;
    };
    std::vector<Reading> reads;
    for (const auto& [script, learned] : learnedScripts) {
        reads.push_back({script, learned.variables, learned.last.reply});
        for (const auto& each : someOf(learned, 4, random)) {
            if (each.kind != Kind::number)
                continue;
            for (const char* number : {"2", "3", "6", "10"}) {
                Variables variables = learned.variables;
                variables[each.name] = number;
                reads.push_back({script, variables, tryScript(school, *script, sample, variables, "").reply});
            }
        }
    }

    // Each text that a write takes, one at a time, as a teacher might type it. Not those that name the group
    // or the people, or the reads below would only be refused.
    const std::regex key("(add)?(subject|class\\w*|\\w*year\\w*|\\w*centre\\w*|\\w*userid|teacherid|ownerid|"
                         "idvalue\\d*|studentid\\d*)");
    for (const auto& [script, learned] : learnedScripts) {
        if (script->method != Method::post)
            continue;
        std::vector<Read> texts;
        std::ranges::copy_if(learned.asked.all(), std::back_inserter(texts), [&](const auto& each) {
            return each.kind != Kind::number && learned.variables.contains(each.name) &&
                   !std::regex_match(each.name, key);
        });
        for (const auto& [name, kind, isAlsoText, longest] : someOf(texts, 8, random)) {
            const std::string text =
                kind == Kind::text ? "Tom, <b>Ann</b> & 'Bo'" : "<b>Ann</b> & \"Bo\" 100%";
            const Reply reply = school.answer(
                {.method = Method::post, .path = pathOf(*script, sample), .body = with(learned, name, text)});
            EXPECT_LT(reply.httpStatus, 500) << script->path << ' ' << name;
        }
    }

    for (const auto& [script, variables, before] : reads) {
        SCOPED_TRACE(std::string(script->path) + " with " + formOf(variables).substr(0, 200));
        const Reply after = tryScript(school, *script, sample, variables, "").reply;
        if (itemsIn(before) > 0 && itemsIn(after) > 0) {
            EXPECT_EQ(itemsIn(after), itemsIn(before)) << after.body.substr(0, 200);
        }
        if (after.contentType.starts_with("text/html")) {
            EXPECT_EQ(after.body.find("<b>"), std::string::npos);
        }
    }
}

} // namespace
