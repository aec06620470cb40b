/*
 * Loads and saves two plans of a class: one of seats with the students' marks, and one of counted
 * sanctions. Both are drawn on the same 33 desks, which layoutOf builds by laying the stored desks
 * over a tidy grid. The roster decides who may appear, so a student who has left the class frees
 * the desk without moving it. Place numbers in a request tie a desk to its fields, but the marks
 * at a place belong to the student listed there, who may sit elsewhere.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>

namespace school {
namespace {

/// A plan has as many places for students as it has desks.
constexpr int places = 33;
// The order must match the columns of the UPDATE in saveSeatingPlan and the marks that
// loadSeatingPlan collects after the gender. A new flag has to be added in all three.
constexpr std::array flags{"eal", "sen", "fsm", "pp"};
// The order must match the columns that countsOf selects and those of the sanctions table, since
// storeCounts fills them by position.
constexpr std::array categories{"lateness", "equipment", "behaviour", "homework",
                                "mobile",   "uniform",   "truancy",   "defiance"};

struct Desk {
    /// Empty where nobody sits.
    std::string student;
    // Position and angle stay text from the request to the database and back to the reply, so no
    // rounding happens here.
    std::string x;
    std::string y;
    std::string angle;
};
using Layout = std::array<Desk, places>;

/// Empty desks in rows of six, which fill the room that the app draws.
Layout tidyGrid()
{
    Layout grid;
    for (int index = 0; index < places; ++index) {
        // Index 8 is column 2 of row 1, so it gets x = 76 + 2 × 104 = 284 and y = 140 + 100 = 240.
        // The sixth row holds just the last three desks, at y = 640.
        grid[index] = {.x = std::to_string(76 + index % 6 * 104),
                       .y = std::to_string(140 + index / 6 * 100),
                       .angle = "0"};
    }
    return grid;
}

bool isMember(const std::vector<Member>& members, Id student)
{
    return std::ranges::find(members, student, &Member::student) != members.end();
}

Layout layoutOf(Database& db, const Group& group, const std::vector<Member>& members)
{
    // Desks without a stored row keep their place in the grid, so a class with no saved plan still
    // gets a full layout.
    Layout layout = tidyGrid();
    // An empty desk is stored as null. It is read as 0 because stoll cannot parse an empty text.
    for (const auto& row : db.rows("SELECT desk, coalesce(student, 0), x, y, angle FROM desks"
                                   " WHERE teacher = ? AND subject = ? AND class = ?",
                                   {group.teacher.id, group.subject, group.className})) {
        const bool isSeated = isMember(members, std::stoll(row[1]));
        // Desks are numbered from 1 in the table. A number outside 1 to 33 makes at() throw
        // instead of writing past the array.
        layout.at(std::stoi(row[0]) - 1) = {isSeated ? row[1] : "", row[2], row[3], row[4]};
    }
    return layout;
}

void storeLayout(Database& db, const Group& group, const Layout& layout)
{
    // All the desks are written, including empty ones, so that a student who has been moved does
    // not also stay at the old desk. The nullif stores an empty student as null, which layoutOf
    // expects.
    for (int number = 0; const Desk& desk : layout) {
        db.run("REPLACE INTO desks VALUES (?, ?, ?, ?, nullif(?, ''), ?, ?, ?)",
               {group.teacher.id, group.subject, group.className, ++number, desk.student, desk.x, desk.y,
                desk.angle});
    }
}

/// The group that either plan asks for.
Group plannedGroup(const Call& call)
{
    const Group group = groupOf(call);
    requireCentre(call, group.teacher);
    call.text("yeargroup");
    return group;
}

Reply loadSeatingPlan(Call& call)
{
    // The values are indexes into the rows built below: gender is 4, the flags are 5 to 8 and the
    // width is 5 + 4 = 9. The values must be pushed in this order.
    enum Column { name, id, current, target, gender, firstFlag, width = firstFlag + flags.size() };

    const Group group = plannedGroup(call);
    const auto members = roster(call.db, group);
    Database::Rows rows;
    for (const Member& member : members) {
        rows.push_back({member.name, std::to_string(member.student), member.current, member.target});
        for (const int mark :
             std::initializer_list<int>{member.gender, member.eal, member.sen, member.fsm, member.pp})
            rows.back().push_back(std::to_string(mark));
    }
    // The loop over the desks takes one of these rows for each desk without checking for the end,
    // so there must be at least 33, each with its flags in place.
    const auto students = pick(rows, call.numbers("studentnumber", places), width);

    List list;
    list.addColumn(students, name).add(std::ssize(members));
    // Each desk's block also carries the flags of the student at that place in the list, wherever they sit.
    for (auto student = students.begin(); const Desk& desk : layoutOf(call.db, group, members))
        list.add(desk.student)
            .add(std::span(*student++).subspan(firstFlag))
            .add(desk.x)
            .add(desk.y)
            .add(desk.angle);
    for (const auto& student : students)
        list.add(student[current]).add(student[target]);
    return Reply::list(list.addColumn(students, id).addColumn(students, gender));
}

/// A decimal number as it was written, or an empty text.
const std::string& decimalIn(const Call& call, const std::string& name)
{
    const std::string& text = call.text(name);
    const char* end = text.data() + text.size();
    double value = 0;
    const auto read = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" fails at the p. The last test is needed because
    // from_chars also accepts "inf" and "nan".
    require(text.empty() || (read.ec == std::errc() && read.ptr == end && std::isfinite(value)),
            name + " is no number");
    return text;
}

/// A flag or a gender, which is empty at a place without a student.
std::int64_t markIn(const Call& call, const std::string& name, int highest)
{
    // An empty field and a written 0 both give 0, so the two cannot be told apart once stored.
    return call.text(name).empty() ? 0 : call.number(name, 0, highest);
}

Reply saveSeatingPlan(Call& call)
{
    const Group group = groupOf(call);
    const auto members = roster(call.db, group);
    // Someone may have left the class since the plan was loaded, which must not cost the teacher the plan.
    const auto memberIn = [&](const std::string& name) -> std::string {
        // The empty name is handled first, since an empty seat is normal and there is no student
        // to look up. A student of another centre is an error, while one who is merely not in the
        // class becomes an empty text.
        if (call.text(name).empty())
            return {};
        const Account student = studentOf(call, name);
        require(student.centre == group.teacher.centre, "that student is of another centre");
        return isMember(members, student.id) ? std::to_string(student.id) : "";
    };

    Layout layout;
    for (int place = 1; place <= places; ++place) {
        const std::string seat = numbered("seat", place);
        layout[place - 1] = {memberIn(numbered("seatname", place)), decimalIn(call, seat + "x"),
                             decimalIn(call, seat + "y"), decimalIn(call, seat + "angle")};

        // These marks are for the student named in seatstudentidno at this place, not for the one
        // sitting at the desk. The id goes last because it fills the WHERE.
        Database::Parameters marks{markIn(call, seat + "gender", 2)};
        for (const char* flag : flags)
            marks.emplace_back(markIn(call, seat + flag, 1));
        // For someone who is no longer a member this is an empty text, which matches no id, so the
        // UPDATE changes nothing.
        marks.emplace_back(memberIn(numbered("seatstudentidno", place)));
        call.db.run("UPDATE students SET gender = ?, eal = ?, sen = ?, fsm = ?, pp = ? WHERE id = ?", marks);
    }
    // The desks are written only after every place has been read and checked.
    storeLayout(call.db, group, layout);
    return Reply::done();
}

// A student without a record gets eight zeros, so each row has the same width whether or not
// anything was ever saved.
Database::Row countsOf(Database& db, const Group& group, Id student)
{
    return db
        .row("SELECT lateness, equipment, behaviour, homework, mobile, uniform, truancy, defiance"
             " FROM sanctions WHERE student = ? AND subject = ? AND class = ?",
             {student, group.subject, group.className})
        .value_or(Database::Row(categories.size(), "0"));
}

/// `record` is the student, the subject, the class and the eight counts.
void storeCounts(Database& db, const Database::Parameters& record)
{
    db.run("REPLACE INTO sanctions VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", record);
}

Reply loadSanctions(Call& call)
{
    const Group group = plannedGroup(call);
    const auto members = roster(call.db, group);
    Database::Rows records;
    for (const Member& member : members) {
        records.push_back({member.name, std::to_string(member.student)});
        std::ranges::copy(countsOf(call.db, group, member.student), std::back_inserter(records.back()));
    }

    List list;
    for (const Desk& desk : layoutOf(call.db, group, members))
        list.add(desk.student).add(desk.x).add(desk.y).add(desk.angle);
    // The width is the name, the id and the eight counts, which makes 10.
    for (const auto& record : pick(records, call.numbers("studentnumber", places), 2 + categories.size()))
        list.add(record);
    return Reply::list(list);
}

Reply saveSanctions(Call& call)
{
    const std::string& centre = call.text("centreid");
    const std::string& subject = call.text("subject");
    const std::string& className = call.text("classname");
    // The request names no teacher, so it is enough that some teacher of the centre has a group
    // with this subject and class.
    found(call.db.row("SELECT 1 FROM teaching_groups CROSS JOIN accounts ON accounts.id = teacher"
                      " WHERE centre = ? AND subject = ? AND class = ?",
                      {centre, subject, className}),
          "group");

    for (int place = 1; place <= places; ++place) {
        const Id student = call.number(numbered("seatsanctionid", place));
        Database::Parameters record{student, subject, className};
        // The copy into a std::string is needed because two C strings cannot be joined with a
        // plus.
        for (const std::string category : categories)
            record.emplace_back(call.number(numbered("seatsanction" + category, place)));

        // A place whose student is not enrolled in this class at this centre is passed over, and
        // the others are still saved.
        if (call.db.row("SELECT 1 FROM enrolments JOIN accounts ON accounts.id = student"
                        " WHERE student = ? AND subject = ? AND class = ? AND centre = ?",
                        {student, subject, className, centre}))
            storeCounts(call.db, record);
    }
    return Reply::done();
}

/// Seats a class out of the order of its register, and gives some of it a few sanctions.
void addSamplePlan(Database& db, const Group& group, Layout layout)
{
    const auto members = roster(db, group);
    // The generator has its default seed, so the same sample comes out on each run.
    std::minstd_rand random;
    // In a class of seven the steps of five visit members 0, 5, 3, 1, 6, 4 and 2, each of them
    // once.
    for (std::size_t index = 0; index < members.size(); ++index) {
        // Five has no factor in common with the size of either class, so nobody is seated twice.
        const Id student = members[index * 5 % members.size()].student;
        layout.at(index).student = std::to_string(student);
        if (random() % 2 == 0)
            continue;

        Database::Parameters record{student, group.subject, group.className};
        // The divisor grows from 2 to 9 along the categories, so lateness turns up about once in
        // two and defiance about once in nine. A count that is given lies between 1 and 3.
        for (std::size_t rarity = 2; rarity < 2 + categories.size(); ++rarity)
            record.emplace_back(std::int64_t(random() % rarity == 0 ? 1 + random() % 3 : 0));
        storeCounts(db, record);
    }
    storeLayout(db, group, layout);
}

void addSample(Database& db)
{
    Layout curvedBackRow = tidyGrid();
    // The three desks of the last row are moved: index 32 becomes the middle at x = 336, with the
    // other two 156 to either side.
    curvedBackRow[30] = {.x = "180", .y = "640", .angle = "370"};
    curvedBackRow[31] = {.x = "492", .y = "640", .angle = "350"};
    curvedBackRow[32] = {.x = "336", .y = "646", .angle = "0"};
    addSamplePlan(db, sampleGroup(db, "MATHS", "10A"), curvedBackRow);
    addSamplePlan(db, sampleGroup(db, "TUTOR", "10T"), tidyGrid());
}

} // namespace

Feature seatingFeature()
{
    return {
        .scripts = {{"studentnamec6.php", loadSeatingPlan},
                    {"seatingplansave3.php", saveSeatingPlan},
                    {"studentnamedetention3.php", loadSanctions},
                    {"studentnamedetention3save.php", saveSanctions}},
        .addSample = addSample,
    };
}

} // namespace school
