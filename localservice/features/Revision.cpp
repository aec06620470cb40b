/*
 * Answers requests about revision cards and mind maps, which are stored as rows with an owner, a
 * subject and a class. Lists of both come from inScope, and most requests name one item by its
 * position in such a list, counted from 1, so the position only makes sense within the same scope
 * and order. A map is made in two steps: registerMap stores the row and replies with a fresh name,
 * then uploadPicture stores the picture under that name. servePicture later finds the picture by
 * the same name.
 */
#include "SampleMaps.h"
#include "localservice/Feature.h"
#include "localservice/Picture.h"
#include "localservice/Roster.h"

#include <random>

namespace school {
namespace {

constexpr std::string_view pictureEnding = ".jpeg";

// Requests send these values as the numbers 1 to 3 in cardchoice, and deckOf casts them straight
// to this type, so the numbering must not change.
enum class Scope { own = 1, wholeClass, global };

/// Runs a SELECT on the cards or the maps for those in the scope, in their order of insertion.
Database::Rows inScope(Database& db, const std::string& select, Scope scope, const Group& group)
{
    // The subject fills the first placeholder of each query, so it goes in front of the parameters
    // that belong to the condition. Those must stand in the order of the condition's own
    // placeholders.
    const auto where = [&](const char* condition, Database::Parameters parameters) {
        parameters.insert(parameters.begin(), group.subject);
        return db.rows((select + " WHERE subject = ?" + condition + " ORDER BY id").c_str(), parameters);
    };

    if (scope == Scope::own)
        return where(" AND class = ? AND owner = ?", {group.className, group.teacher.id});
    // The centre is looked up in the owner's account. This brings in colleagues who teach a class
    // of this name and keeps out a class of the same name at another centre.
    if (scope == Scope::wholeClass)
        return where(" AND class = ? AND (SELECT centre FROM accounts WHERE accounts.id = owner) = ?",
                     {group.className, group.teacher.centre});
    return where("", {});
}

// Positions count from 1 and rows from 0, so position 4 of four rows reads index 3. The row is
// returned as a copy, which lets callers pass a temporary list.
Database::Row itemNamedBy(const Call& call, const std::string& variable, const Database::Rows& rows)
{
    return rows.at(call.number(variable, 1, std::ssize(rows)) - 1);
}

// Cards ----------------------------------------------------------------------------------------------------

/// As question, answer and id.
Database::Rows cardsOf(Database& db, Scope scope, const Group& group)
{
    return inScope(db, "SELECT question, answer, id FROM revision_cards", scope, group);
}

Database::Rows deckOf(Call& call)
{
    return cardsOf(call.db, Scope(call.number("cardchoice", 1, 3)), groupOf(call));
}

// The position is looked up among the teacher's own cards only, so editing and deleting cannot
// reach a colleague's card. Index 2 is the id in the column order of cardsOf.
std::string ownCardId(Call& call, const std::string& variable)
{
    return itemNamedBy(call, variable, cardsOf(call.db, Scope::own, groupOf(call)))[2];
}

void insertCard(Database& db, const Group& group, const std::string& question, const std::string& answer)
{
    db.run("INSERT INTO revision_cards (owner, subject, class, question, answer) VALUES (?, ?, ?, ?, ?)",
           {group.teacher.id, group.subject, group.className, question, answer});
}

Reply listCards(Call& call)
{
    const Group group = groupNamed(call.db, teacherOf(call), call.text("subject"), call.text("classfocus"));
    const auto cards = cardsOf(call.db, Scope::own, group);
    List list;
    for (const auto& card : page(cards, call.number("revisionnumber", 1), 5, 2))
        list.add(card[0]).add(card[1]);
    // The last value counts the whole list and not just the page that was sent.
    return Reply::list(list.add(std::ssize(cards)));
}

Reply addCard(Call& call)
{
    // The year group is read but not kept, as insertCard stores a card without one.
    call.text("yeargroup");
    insertCard(call.db, groupOf(call), call.item("revisionqu", Holds::writing),
               call.item("revisionans", Holds::writing));
    return Reply::done();
}

Reply editCard(Call& call)
{
    call.db.run("UPDATE revision_cards SET question = ?, answer = ? WHERE id = ?",
                {call.item("revisionqu", Holds::writing), call.item("revisionans", Holds::writing),
                 ownCardId(call, "revisionedit")});
    return Reply::done();
}

// Later cards move up by one: once card 2 of four is gone, the old card 3 answers to number 2. A
// client must count again before it names another card.
Reply deleteCard(Call& call)
{
    call.db.run("DELETE FROM revision_cards WHERE id = ?", {ownCardId(call, "delnumber")});
    return Reply::done();
}

Reply dealCard(Call& call)
{
    // The card is copied because the page is a temporary that ends with this statement.
    const auto card = page(deckOf(call), call.number("cardnumber", 1), 1, 2).front();
    return Reply::list(List().add(card[0]).add(card[1]));
}

// The report stores the wording that the client sent and no card id, so it does not depend on what
// later happens to the card.
Reply reportCard(Call& call)
{
    call.db.run("INSERT INTO card_reports (reporter, subject, year, question, answer) VALUES (?, ?, ?, ?, ?)",
                {teacherOf(call).id, call.text("subject"), call.text("yeargroup"),
                 call.text("revisionqu", Holds::writing), call.text("revisionans", Holds::writing)});
    return Reply::done();
}

// Mind maps ------------------------------------------------------------------------------------------------

enum MapColumn { title, baseName, year };

Database::Rows mapsOf(Call& call, Scope scope)
{
    // The columns must stay in the order of MapColumn, whose values index these rows.
    auto maps = inScope(call.db, "SELECT title, name, year FROM mind_maps", scope, groupOf(call));
    // The class scope is sent the teacher's own year group, which says nothing about the class.
    const std::string asked = scope == Scope::own ? "" : call.text("yeargroup");
    // Years are compared as text and must match exactly. The filter runs before anything is
    // counted or numbered, so the global total and the global positions both refer to the filtered
    // list.
    if (scope == Scope::global)
        std::erase_if(maps, [&](const Database::Row& map) { return map[year] != asked; });
    return maps;
}

// The scope is a template argument so that each script gets a plain function that takes just the
// call, as the table of scripts needs.
template <Scope scope>
Reply countMaps(Call& call)
{
    return Reply::status(std::ssize(mapsOf(call, scope)));
}

// The position refers to the list that countMaps counts for the same scope. If the two used
// different lists, a number within the total could name the wrong map.
template <Scope scope, MapColumn column>
Reply describeMap(Call& call)
{
    return Reply::status(page(mapsOf(call, scope), call.number("mindmapnumber", 1), 1, 2).front()[column]);
}

/// Anyone who knows a name can replace its picture, so names cannot be guessed.
std::string freshBaseName()
{
    // Twenty characters out of 36 allow about 1.3 × 10³¹ names. The characters come from the
    // random device and not from a seeded generator, whose later output could be worked out from
    // its state.
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name(20, ' ');
    for (char& character : name)
        character = alphabet[random() % alphabet.size()];
    return name;
}

// The row is stored without a picture. The name is returned because storePicture needs it, and
// until a picture is there servePicture answers 404.
std::string insertMap(Database& db, const Group& group, const std::string& itsYear,
                      const std::string& itsTitle)
{
    const std::string name = freshBaseName();
    db.run("INSERT INTO mind_maps (owner, subject, class, year, title, name) VALUES (?, ?, ?, ?, ?, ?)",
           {group.teacher.id, group.subject, group.className, itsYear, itsTitle, name});
    return name;
}

void storePicture(Database& db, const std::string& name, std::string_view bytes)
{
    // The map's id comes from the SELECT, so a name that no map has selects no row and stores
    // nothing. The check below turns that into an error.
    const int stored = db.run("REPLACE INTO mind_map_pictures SELECT id, ? FROM mind_maps WHERE name = ?",
                              {Database::Blob{std::string(bytes)}, name});
    require(stored == 1, "no map has that name");
}

// The ending includes its dot and is matched in lower case only. For "ab12.jpeg" the length is 9 −
// 5 = 4, which leaves "ab12".
std::string baseNameOf(const std::string& fileName)
{
    require(fileName.ends_with(pictureEnding), "that is no picture's name");
    return fileName.substr(0, fileName.size() - pictureEnding.size());
}

Reply registerMap(Call& call)
{
    require(!call.text("titletext").empty(), "the title is empty");
    return Reply::status(insertMap(call.db, groupOf(call), call.text("yeargroup"), call.text("titletext")));
}

Reply uploadPicture(Call& call)
{
    // The bytes are checked before they are stored because servePicture sends whatever is stored
    // as image/jpeg.
    require(isJpegPicture(call.body), "that is no JPEG picture");
    storePicture(call.db, baseNameOf(call.text("name")), call.body);
    return Reply::done();
}

Reply servePicture(Call& call)
{
    const auto picture =
        call.db.row("SELECT jpeg FROM mind_map_pictures JOIN mind_maps ON id = map WHERE name = ?",
                    {baseNameOf(call.path)});
    // The join gives no row both for an unknown name and for a map that has no picture yet, so
    // both end as 404.
    return picture ? Reply{.contentType = "image/jpeg", .body = picture->front()} : Reply::error(404);
}

Reply deleteMap(Call& call)
{
    call.db.run("DELETE FROM mind_maps WHERE name = ?",
                {itemNamedBy(call, "mindmapnumber", mapsOf(call, Scope::own))[baseName]});
    return Reply::done();
}

Reply reportMap(Call& call)
{
    // In this request the field revisionqu carries the name of a map and not a question.
    const std::string& name = call.text("revisionqu");
    // The map must exist under the given subject before a report is written.
    found(call.db.number("SELECT id FROM mind_maps WHERE name = ? AND subject = ?",
                         {name, call.text("subject")}),
          "mind map");
    call.db.run("INSERT INTO mind_map_reports (reporter, name) VALUES (?, ?)", {teacherOf(call).id, name});
    return Reply::done();
}

void addSample(Database& db)
{
    // The groups differ so that each scope has something to show. A colleague's 10A rows can
    // appear in the class scope, the 10B ones only in the global scope, and the physics ones under
    // another subject.
    const Group showcase = sampleGroup(db, "MATHS", "10A");
    const Account colleague = accountNamed(db, "teacher", "DEMO", "COLLEAGUE");
    const Group shared = groupNamed(db, colleague, "MATHS", "10A");
    const Group nextDoor = groupNamed(db, colleague, "MATHS", "10B");
    const Group physics = sampleGroup(db, "PHYSICS", "11B");

    // The tuples hold references to the groups above, which outlive both loops. The plus signs are
    // stored in their URL-encoded form, %2B, because insertCard passes the text on unchanged.
    const std::tuple<const Group&, const char*, const char*> cards[] = {
        {showcase, "What is the area of a circle of radius r?", "πr²"},
        {showcase, "What do the interior angles of a pentagon add up to?", "540°"},
        {showcase, "Factorise x² − 9", "(x − 3)(x %2B 3)"},
        {showcase, "What is the gradient of the line y = 4x − 7?", "4"},
        {showcase, "Write 0.00052 in standard form", "5.2 × 10⁻⁴"},
        {showcase, "What is the exact value of sin 30°?", "One half"},
        {showcase, "How do you find the median of a list?",
         "Put the values in order and take the middle one"},
        {shared, "What is the angle in a semicircle?", "A right angle"},
        {shared, "Simplify √50", "5√2"},
        {nextDoor, "What is the nth term of a sequence that starts at 5 and goes up in threes?", "3n %2B 2"},
        {physics, "Which equation links force with mass and acceleration?", "F = ma"},
        {physics, "What is the unit of power?", "The watt: one joule each second"},
    };
    for (const auto& [group, question, answer] : cards)
        insertCard(db, group, question, answer);

    const std::tuple<const Group&, const char*, std::string_view> maps[] = {
        {showcase, "CIRCLES", sampleMaps::circles},
        {showcase, "QUADRATICS", sampleMaps::quadratics},
        {showcase, "TRIGONOMETRY", sampleMaps::trigonometry},
        {showcase, "AVERAGES", sampleMaps::averages},
        {showcase, "INDICES", sampleMaps::indices},
        {shared, "PROBABILITY", sampleMaps::probability},
        {nextDoor, "ANGLES", sampleMaps::angles},
    };
    // insertMap runs first, as its result is an argument, so the row exists by the time
    // storePicture looks for the name.
    for (const auto& [group, itsTitle, picture] : maps)
        storePicture(db, insertMap(db, group, "10", itsTitle), picture);
}

} // namespace

Feature revisionFeature()
{
    using enum Scope;
    // Cards take their scope from a field, but maps take it from the script that is called. The
    // total, name and file name scripts of one group must therefore share a scope.
    return {
        .scripts = {{"revisionquestion2d.php", listCards},
                    {"revisionadd3.php", addCard},
                    {"revisionedit2.php", editCard},
                    {"revisiondelete3.php", deleteCard},
                    {"revisioncount3.php",
                     [](Call& call) { return Reply::status(std::ssize(deckOf(call))); }},
                    {"revisionmycard5b.php", dealCard},
                    {"revisioncardreport.php", reportCard},
                    {"mindmaptotala.php", countMaps<own>},
                    {"mindmapnamea.php", describeMap<own, title>},
                    {"mindmapfilenamea.php", describeMap<own, baseName>},
                    {"mindmaptotal3.php", countMaps<wholeClass>},
                    {"mindmapname3.php", describeMap<wholeClass, title>},
                    {"mindmapfilename3.php", describeMap<wholeClass, baseName>},
                    {"mindmaptotal3b.php", countMaps<global>},
                    {"mindmapname3b.php", describeMap<global, title>},
                    {"mindmapfilename3b.php", describeMap<global, baseName>},
                    {"mindmapdeletea.php", deleteMap},
                    {"mindmapreport.php", reportMap},
                    {"savedpicture2.php", registerMap},
                    {"save_img.php", uploadPicture},
                    {"*.jpeg", servePicture, Method::get}},
        .addSample = addSample,
    };
}

} // namespace school
