/*
 * Teacher and student accounts live here: signing in, registering, mailing a forgotten password,
 * editing a profile and searching for students. Each script handler reads its variables from the
 * call, works on the accounts table and answers with a status or a list. New teachers pass through
 * addTeacher, and passwords reach people through mailPassword, which reads the stored row, so the
 * account must be inserted first. A student is an accounts row plus a students row that share an
 * id.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

namespace school {
namespace {

/// An id or a password that the sign-in form can type.
const std::string& signInText(const Call& call, const std::string& name)
{
    const std::string& text = call.filledItem(name);
    // An npos result means that no character fell outside the set, so AB12 passes while ab12 or a
    // space is refused.
    require(text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") == text.npos,
            name + " takes capitals and digits only");
    return text;
}

bool isBlocked(Database& db, const std::string& email)
{
    return db.row("SELECT 1 FROM blocked_emails WHERE email = ?", {email}).has_value();
}

// An empty safe_emails table lets every address through. Once it holds a row, only listed
// addresses pass, compared without regard to ASCII case.
bool isSafe(Database& db, const std::string& email)
{
    return db.number("SELECT NOT EXISTS (SELECT 1 FROM safe_emails) OR ? COLLATE NOCASE IN safe_emails",
                     {email}) == 1;
}

// Inserts the account first because the tutor group row needs its id. That row has an empty class
// and year 0 until something changes it.
Id addTeacher(Database& db, const std::string& centre, const std::string& name, const std::string& password,
              const std::string& email)
{
    const Id id =
        db.insert("INSERT INTO accounts (role, centre, name, password, email) VALUES ('teacher', ?, ?, ?, ?)",
                  {centre, name, password, email});
    db.run(
        "INSERT INTO teaching_groups (teacher, subject, class, year, is_tutor) VALUES (?, 'TUTOR', '', '0', 1)",
        {id});
    return id;
}

void mailPassword(Database& db, Id account)
{
    // Queues the message in the outbox, built from the stored row by the database. An id without
    // an account selects nothing and so queues nothing.
    db.run(R"(INSERT INTO outbox (recipient, message)
              SELECT email, 'Sign in with centre id ' || centre || ', user id ' || name || ' and password ' || password
              FROM accounts WHERE id = ?)",
           {account});
}

Reply login(Call& call)
{
    const auto teacher = found(
        call.db.row(
            "SELECT id, email FROM accounts WHERE role = 'teacher' AND centre = ? AND name = ? AND password = ?",
            {call.text("logincentreid"), call.text("loginuserid"), call.text("loginpassword")}),
        "teacher");
    // The columns follow the SELECT: 0 is the id and 1 the address. The block is looked up only
    // after centre, name and password have matched a row.
    return Reply::status(isBlocked(call.db, teacher[1]) ? "false2" : teacher[0]);
}

Reply newAccount(Call& call)
{
    const std::string& email = call.filledItem("newemail");
    // Both address checks come before the insert, so a refused address leaves no account behind. A
    // blocked one fails the requirement, whereas an unlisted one is an ordinary reply of false2.
    require(!isBlocked(call.db, email), "the address is blocked");
    if (!isSafe(call.db, email))
        return Reply::status("false2");

    const Id id = addTeacher(call.db, signInText(call, "newcentreid"), signInText(call, "newuserid"),
                             signInText(call, "newpassword"), email);
    mailPassword(call.db, id);
    return Reply::status(id);
}

Reply resendEmail(Call& call)
{
    // One address may belong to several teacher accounts, and each gets a message of its own with
    // its own centre and user id.
    const auto accounts =
        call.db.rows("SELECT id FROM accounts WHERE role = 'teacher' AND email = ? COLLATE NOCASE",
                     {call.text("newemail")});
    require(!accounts.empty(), "nobody has that address");
    for (const auto& account : accounts)
        mailPassword(call.db, std::stoll(account[0]));
    return Reply::done();
}

Reply loadProfile(Call& call)
{
    const auto profile =
        call.db.row("SELECT centre, name, password FROM accounts WHERE id = ?", {teacherOf(call).id});
    // The row is dereferenced unchecked, which relies on teacherOf giving the id of an account
    // that exists.
    return Reply::list(List().add(*profile));
}

Reply saveProfile(Call& call)
{
    call.text("updateyear"); // sent, but never asked for again
    // Here userid is the new name to store, while idvalue says which account to change. The
    // address stays as it was.
    call.db.run("UPDATE accounts SET centre = ?, name = ?, password = ? WHERE id = ?",
                {signInText(call, "updatecentreid"), signInText(call, "userid"),
                 signInText(call, "updatepassword"), teacherOf(call, "idvalue").id});
    return Reply::done();
}

/// The students of the asker's centre whose user id starts with the text, seven to a page.
Reply search(Call& call, bool withIds)
{
    // The order must match the SELECT below. The last enumerator, width, is thereby the number of
    // columns.
    enum Column { password, email, year, lastLogin, name, id, width };
    constexpr int pageSize = 7;

    const Account teacher = teacherOf(call, "idvalue");
    requireCentre(call, teacher, "centreid");
    // The name range finds a prefix without LIKE, so no character acts as a wildcard: AD finds
    // ADAMSK but not AE. The join drops teachers, who have no students row.
    const auto students = call.db.rows(R"(SELECT password, email, year, lastlogin, name, id
                                          FROM accounts JOIN students USING (id)
                                          WHERE centre = ?1 AND name >= ?2 AND name < ?2 || char(0x10FFFF)
                                          ORDER BY name)",
                                       {teacher.centre, call.filledItem("userid")});
    // Positions count from 1, so screen 1 starts at match 1, screen 2 at 8 and screen 3 at 15.
    const auto shown = page(students, (call.number("screennumber", 1) - 1) * pageSize + 1, pageSize, width);

    List list;
    for (const auto& student : shown)
        list.add(student[password]).add(student[email]);
    // The count is of all matches, not just those on the page. The ids go last, so both scripts
    // share the layout up to there.
    list.addColumn(shown, year).addColumn(shown, lastLogin).add(std::ssize(students)).addColumn(shown, name);
    if (withIds)
        list.addColumn(shown, id);
    return Reply::list(list);
}

void createStudent(Call& call)
{
    const std::string email = call.variables.contains("email") ? call.item("email") : "";
    const Id id = call.db.insert(
        "INSERT INTO accounts (role, centre, name, password, email) VALUES ('student', ?, ?, ?, ?)",
        {signInText(call, "centre"), signInText(call, "user"), signInText(call, "password"), email});
    // Reuses the account's id, which is what search joins on.
    call.db.run("INSERT INTO students (id, year, lastlogin) VALUES (?, ?, ?)",
                {id, call.number("year", 7, 13), today()});
}

void addSample(Database& db)
{
    // Other features' samples look up COLLEAGUE at DEMO by name, so a change here must be made
    // there too.
    addTeacher(db, "DEMO", "TEACHER", "1234", "teacher@demo.example");
    addTeacher(db, "DEMO", "COLLEAGUE", "5678", "colleague@demo.example");
}

} // namespace

Feature accountsFeature()
{
    return {
        .scripts = {{"login2.php", login},
                    {"newaccount2.php", newAccount},
                    {"resendemail.php", resendEmail},
                    {"checkprofile1b.php", loadProfile},
                    {"checkprofile4.php", saveProfile},
                    {"passwordfinder4.php", [](Call& call) { return search(call, false); }},
                    {"passwordfinder5.php", [](Call& call) { return search(call, true); }}},
        .studentCommands = {{"create",
                             "--centre DEMO --user NEWKID --password 2468 --year 10 [--email ADDRESS]",
                             createStudent}},
        .addSample = addSample,
    };
}

} // namespace school
