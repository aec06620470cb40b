/*
 * Keeps three boards: a teacher's important dates, the websites for a subject, and the notices for
 * a class of a centre. A request names items by their place on the board and not by id, so for
 * each board one query serves both the list and the delete; were their orders to differ, a delete
 * would hit another row. Lists go through pick and cardTexts, deletes through chosenItem. The add
 * functions are shared by the handlers for new items and the sample data.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <regex>

namespace school {
namespace {

// A list request carries this many item numbers, one for each card on show.
constexpr int cards = 8;

// A board's rows start with the two texts of a card and end with the id. Its list and its delete share them.

/// Date, event and id, the earliest first.
Database::Rows datesOf(Call& call)
{
    // The sort uses year_first because DD/MM/YY does not sort by time as text: 02/12/24 would come
    // before 05/11/24. The id settles the order of events on one day.
    return call.db.rows(
        "SELECT dated, event, id FROM important_dates WHERE teacher = ? ORDER BY year_first, id",
        {teacherOf(call).id});
}

/// Title, address, owner and id, the oldest first. By subject alone, which is all that a delete names.
Database::Rows websitesOf(Call& call)
{
    // The third cell is the owner's id and the last is the website's own. chosenItem takes the
    // last.
    return call.db.rows("SELECT title, address, owner, id FROM websites WHERE subject = ? ORDER BY id",
                        {call.text("subject")});
}

/// Date, notice and id, the newest first.
Database::Rows noticesOf(Call& call)
{
    // The centre and the class select the notices, not the teacher who wrote them, so colleagues
    // at one centre share a class's board.
    return call.db.rows(
        "SELECT dated, notice, id FROM feed_notices WHERE centre = ? AND class = ? ORDER BY id DESC",
        {teacherOf(call).centre, call.text("classname")});
}

// Each card gives two neighbouring items, its first text and then its second. Cells are read
// without a check, so rows need at least two.
List cardTexts(const Database::Rows& shown)
{
    List list;
    for (const Database::Row& row : shown)
        list.add(row[0]).add(row[1]);
    return list;
}

/// The id of the item whose number the variable holds.
Id chosenItem(const Call& call, const std::string& variable, const Database::Rows& board)
{
    // Numbers start at 1, so 3 on a board with the ids 9, 7 and 4 means index 2 and id 4. On an
    // empty board the range runs from 1 to 0 and no number fits it.
    return std::stoll(board.at(call.number(variable, 1, std::ssize(board)) - 1).back());
}

/// DD/MM/YY as YY/MM/DD. As in the app, any day goes with any month.
std::string yearFirst(const std::string& dated)
{
    // The pattern is static so that it is compiled once. It wants two digits in each part, so
    // 5/11/24 is refused.
    static const std::regex date(R"((0[1-9]|[12]\d|3[01])/(0[1-9]|1[0-2])/(\d\d))");
    std::smatch parts;
    require(std::regex_match(dated, parts, date), "that is no date");
    // 05/11/24 becomes 24/11/05, whose order as text is the order in time within one century. The
    // match has to succeed first, since the parts are empty otherwise.
    return parts.format("$3/$2/$1");
}

void addDate(Database& db, Id teacher, const std::string& dated, const std::string& event)
{
    // Both forms are stored: `dated` for showing and `year_first` for sorting. As yearFirst throws
    // on a malformed date, such a date never reaches the table.
    db.run("INSERT INTO important_dates (teacher, dated, year_first, event) VALUES (?, ?, ?, ?)",
           {teacher, dated, yearFirst(dated), event});
}

void addWebsite(Database& db, Id owner, const std::string& subject, const std::string& title,
                const std::string& address)
{
    // The columns name the subject before the owner, the reverse of this function's parameters, so
    // the values are swapped to match.
    db.run("INSERT INTO websites (subject, owner, title, address) VALUES (?, ?, ?, ?)",
           {subject, owner, title, address});
}

void addNotice(Database& db, const std::string& centre, const std::string& className,
               const std::string& dated, const std::string& notice)
{
    db.run("INSERT INTO feed_notices (centre, class, dated, notice) VALUES (?, ?, ?, ?)",
           {centre, className, dated, notice});
}

Reply countDates(Call& call)
{
    return Reply::status(std::ssize(datesOf(call)));
}

Reply listDates(Call& call)
{
    return Reply::list(cardTexts(pick(datesOf(call), call.numbers("datenumber", cards), 2)));
}

Reply newDate(Call& call)
{
    // The request sends the date in both forms. Working out the second from the first checks the
    // format and makes sure that the two agree; the stored sort key is worked out again in
    // addDate.
    require(call.text("dated2") == yearFirst(call.text("dated")), "the two dates differ");
    addDate(call.db, teacherOf(call).id, call.text("dated"), call.filledItem("dateevent"));
    return Reply::done();
}

Reply deleteDate(Call& call)
{
    // datesOf holds this teacher's dates alone, so the number cannot lead to an event of someone
    // else.
    call.db.run("DELETE FROM important_dates WHERE id = ?", {chosenItem(call, "datenumber", datesOf(call))});
    return Reply::done();
}

Reply listWebsites(Call& call)
{
    // Neither the account nor the year is used below, since the websites are chosen by subject
    // alone.
    teacherOf(call);
    call.text("yeargroup");
    const auto websites = websitesOf(call);
    const auto shown = pick(websites, call.numbers("websitenumber", cards), 3);
    // After the pairs of title and address come the owners of the shown websites and then the size
    // of the whole board, not of the part on show.
    return Reply::list(cardTexts(shown).addColumn(shown, 2).add(std::ssize(websites)));
}

Reply newWebsite(Call& call)
{
    call.text("yeargroup");
    addWebsite(call.db, teacherOf(call).id, call.filledItem("subject"),
               call.filledItem("websitetitle", Holds::writing), call.item("websiteaddress", Holds::writing));
    return Reply::done();
}

Reply reportWebsite(Call& call)
{
    // A report names the website by its contents and owner instead of by its place, so it does not
    // depend on the order of the board.
    const auto website = call.db.number(
        "SELECT id FROM websites WHERE subject = ? AND title = ? AND address = ? AND owner = ?",
        {call.text("subject"), call.text("webtitle", Holds::writing), call.text("webaddress", Holds::writing),
         call.number("ownerid")});
    // found stops the request when no website matches. A report that clashes with one already
    // stored is ignored, so sending it again does no harm.
    call.db.run("INSERT INTO website_reports VALUES (?, ?) ON CONFLICT DO NOTHING",
                {found(website, "website"), teacherOf(call).id});
    return Reply::done();
}

Reply deleteWebsite(Call& call)
{
    call.db.run("DELETE FROM websites WHERE id = ?", {chosenItem(call, "delnumber", websitesOf(call))});
    return Reply::done();
}

Reply listNotices(Call& call)
{
    const auto notices = noticesOf(call);
    // The last item is the total on the board, taken before pick narrows it to the cards on show.
    return Reply::list(
        cardTexts(pick(notices, call.numbers("feednumber", cards), 2)).add(std::ssize(notices)));
}

Reply newNotice(Call& call)
{
    const Account teacher = teacherOf(call);
    requireCentre(call, teacher);
    // The notice gets the date of the day it is stored; the request has no say in it. The centre
    // is the teacher's own.
    addNotice(call.db, teacher.centre, call.item("classname"), today(),
              call.filledItem("feedevent", Holds::writing));
    return Reply::done();
}

Reply deleteNotice(Call& call)
{
    // The choice is made from the board of the teacher's own centre, so notices of other centres
    // are out of reach.
    call.db.run("DELETE FROM feed_notices WHERE id = ?", {chosenItem(call, "feednumber", noticesOf(call))});
    return Reply::done();
}

void addSampleDates(Database& db, Id teacher)
{
    // Ten events are more than the eight cards of one request, so the sample needs a second one.
    constexpr std::pair<int, const char*> daysAhead[] = {
        {2, "DEPARTMENT MEETING"},   {6, "YEAR TEN REPORTS DUE"}, {11, "PARENTS EVENING"},
        {17, "PHYSICS MOCK EXAM"},   {24, "MATHS CHALLENGE"},     {31, "TRAINING DAY"},
        {40, "SCIENCE MUSEUM TRIP"}, {52, "OPTIONS EVENING"},     {66, "COMPUTING PROJECTS DUE"},
        {80, "SPORTS DAY"},
    };
    for (const auto& [days, event] : daysAhead)
        addDate(db, teacher, today(-days), event);
}

void addSampleWebsites(Database& db, Id teacher, Id colleague)
{
    // The last argument is just the name of the article; the lambda puts the common start of the
    // address before it.
    const auto add = [&](Id owner, const char* subject, const char* title, const std::string& article) {
        addWebsite(db, owner, subject, title, "https://en.wikipedia.org/wiki/" + article);
    };
    // MATHS gets nine websites, one more than the cards hold. Two owners take turns among them, so
    // the owner column differs from card to card.
    add(teacher, "MATHS", "Solving quadratic equations", "Quadratic_equation");
    add(colleague, "MATHS", "Proofs of Pythagoras' theorem", "Pythagorean_theorem");
    add(teacher, "MATHS", "Fractions from the beginning", "Fraction");
    add(teacher, "MATHS", "Simultaneous equations", "System_of_linear_equations");
    add(colleague, "MATHS", "The sieve of Eratosthenes", "Sieve_of_Eratosthenes");
    add(teacher, "MATHS", "Sine and cosine", "Sine_and_cosine");
    add(colleague, "MATHS", "The birthday problem", "Birthday_problem");
    add(teacher, "MATHS", "Reading a box plot", "Box_plot");
    add(teacher, "MATHS", "Patterns in Pascal's triangle", "Pascal's_triangle");
    add(teacher, "PHYSICS", "Ohm's law", "Ohm's_law");
    add(teacher, "PHYSICS", "The electromagnetic spectrum", "Electromagnetic_spectrum");
    add(teacher, "TUTOR", "Revising with spaced repetition", "Spaced_repetition");
}

void addSampleNotices(Database& db)
{
    // The notices run from the oldest to today's because noticesOf sorts by id and not by date. In
    // another order the board would not show the newest first.
    constexpr std::pair<int, const char*> daysAgo[] = {
        {34, "WELCOME BACK EVERYONE"},
        {29, "LOCKER KEYS ARE READY AT RECEPTION"},
        {24, "SIGN UP FOR THE HOUSE NETBALL TEAM"},
        {20, "SCHOOL PHOTOGRAPHS ARE NEXT WEEK"},
        {15, "WELL DONE FOR THE BEST ATTENDANCE IN THE YEAR"},
        {11, "BRING A TIN FOR THE FOOD BANK"},
        {8, "WORK EXPERIENCE FORMS ARE DUE ON FRIDAY"},
        {5, "WE WON THE HOUSE QUIZ"},
        {2, "ASSEMBLY IS IN THE SPORTS HALL THIS WEEK"},
        {0, "REMEMBER TO BOOK YOUR PARENTS EVENING APPOINTMENTS"},
    };
    for (const auto& [days, notice] : daysAgo)
        addNotice(db, "DEMO", "10T", today(days), notice);
}

void addSample(Database& db)
{
    const Id teacher = accountNamed(db, "teacher", "DEMO", "TEACHER").id;
    addSampleDates(db, teacher);
    addSampleWebsites(db, teacher, accountNamed(db, "teacher", "DEMO", "COLLEAGUE").id);
    addSampleNotices(db);
}

} // namespace

Feature noticeboardsFeature()
{
    return {
        .scripts = {{"datetotal.php", countDates},
                    {"dategetb.php", listDates},
                    {"datenew.php", newDate},
                    {"datedelete.php", deleteDate},
                    {"websitesgetb.php", listWebsites},
                    {"websitenew.php", newWebsite},
                    {"websitereport.php", reportWebsite},
                    {"websitedelete.php", deleteWebsite},
                    {"housefeedget.php", listNotices},
                    {"feednew.php", newNotice},
                    {"feeddelete.php", deleteNotice}},
        .addSample = addSample,
    };
}

} // namespace school
