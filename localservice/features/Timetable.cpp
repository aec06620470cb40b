/*
 * Loads and saves a teacher's timetable as 84 cells in one flat order: week, then day, then
 * period. A save derives the form's field names from the index, the sample derives its letters
 * from it, and the row number in the database brings the order back for a load. All three go
 * through Timetable, so they agree on the defaults.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <array>

namespace school {
namespace {

// A word's position is the day's number and the word is part of a field name in a save.
constexpr std::array dayWords{"mon", "tues", "wed", "thurs", "fri", "sat", "sun"};
constexpr int periods = 6;
constexpr int cellsInWeek = periods * dayWords.size();
constexpr int cellCount = 2 * cellsInWeek;
constexpr int quickFillRows = 15;

/// Every value is text, so that it goes back as it was sent.
struct Timetable {
    /// Weeks, periods and weekend.
    Database::Row settings{"2", "6", "0"};
    /// Lesson, room and colour; by week, then day, then period.
    Database::Rows cells = Database::Rows(cellCount, {"", "", "1"});
};

// A teacher without stored settings gets the defaults with 84 empty cells, so a first load has the
// same form as a later one.
Timetable timetableOf(Database& db, Id teacher)
{
    const auto settings =
        db.row("SELECT weeks, periods, weekend FROM timetables WHERE teacher = ?", {teacher});
    if (!settings)
        return {};
    return {*settings,
            db.rows("SELECT lesson, room, colour FROM timetable_cells WHERE teacher = ? ORDER BY number",
                    {teacher})};
}

void store(Database& db, Id teacher, const Timetable& timetable)
{
    const auto& [settings, cells] = timetable;
    db.run("DELETE FROM timetables WHERE teacher = ?", {teacher});
    db.run("INSERT INTO timetables VALUES (?, ?, ?, ?)", {teacher, settings[0], settings[1], settings[2]});
    // Numbers run from 1 to 84; ORDER BY number in timetableOf turns them back into indexes 0 to
    // 83.
    for (int number = 0; const Database::Row& cell : cells)
        db.run("INSERT INTO timetable_cells VALUES (?, ?, ?, ?, ?)",
               {teacher, ++number, cell[0], cell[1], cell[2]});
}

Reply loadTimetable(Call& call)
{
    const Id teacher = teacherOf(call).id;
    const auto [settings, cells] = timetableOf(call.db, teacher);
    // In the order in which they were added, so that a new subject changes the colour of no other.
    const auto subjects = call.db.rows(
        "SELECT subject FROM teaching_groups WHERE teacher = ? GROUP BY subject ORDER BY min(id) LIMIT ?",
        {teacher, quickFillRows});

    // Three settings, then 84 lessons, 84 rooms and 84 colours, then the subjects and their count,
    // at most 15.
    List list;
    list.add(settings).addColumn(cells, 0).addColumn(cells, 1).addColumn(cells, 2);
    return Reply::list(list.addColumn(page(subjects, 1, quickFillRows, 1), 0).add(std::ssize(subjects)));
}

Reply saveTimetable(Call& call)
{
    // The results are dropped: these calls are for the ranges, and the text as sent is what is
    // stored.
    call.number("weeks", 1, 2);
    call.number("lessons", 3, periods);
    call.number("weekend", 0, 1);

    Timetable timetable{.settings = {call.text("weeks"), call.text("lessons"), call.text("weekend")}};
    // Index 50 is week 50 / 42 + 1 = 2, period 50 % 6 + 1 = 3 and day 50 % 42 / 6 = 1, tues; its
    // colour is number 51.
    for (int index = 0; index < cellCount; ++index) {
        const std::string lesson = numbered("week", index / cellsInWeek + 1) +
                                   numbered("p", index % periods + 1) +
                                   dayWords.at(index % cellsInWeek / periods);
        timetable.cells[index] = {call.item(lesson), call.item(lesson + "room"),
                                  call.item(numbered("colour", index + 1))};
    }
    store(call.db, teacherOf(call).id, timetable);
    return Reply::done();
}

void addSample(Database& db)
{
    // Each subject has the colour that quick fill gives it.
    const std::map<char, Database::Row> lessons{
        {'T', {"TUTOR", "M4", "2"}},     {'M', {"MATHS", "M4", "3"}},      {'m', {"MATHS", "M7", "3"}},
        {'P', {"PHYSICS", "LAB2", "4"}}, {'C', {"COMPUTING", "IT1", "5"}}, {'S', {"SCIENCE", "LAB5", "6"}},
        {'D', {"DUTY", "HALL", "16"}},
    };
    // A string for each day from mon to fri, with a letter for each period and a dot for a free
    // one. Index 50 reads the C in "m.CMP.".
    constexpr std::string_view weeks[][5] = {{"TMP.Cm", "MS.PM.", "CmMD.S", "P.MSmC", "TM.PM."},
                                             {"TPM.Sm", "m.CMP.", "SMPD.M", "MC.mS.", "T.MCPM"}};

    Timetable timetable;
    for (int index = 0; index < cellCount; ++index) {
        const auto& week = weeks[index / cellsInWeek];
        const int day = index % cellsInWeek / periods;
        // Sat and sun have no string, so the day is checked before it serves as an index. A
        // skipped cell keeps its empty default.
        if (day < std::ssize(week) && week[day][index % periods] != '.')
            timetable.cells[index] = lessons.at(week[day][index % periods]);
    }
    store(db, accountNamed(db, "teacher", "DEMO", "TEACHER").id, timetable);
}

} // namespace

Feature timetableFeature()
{
    return {
        .scripts = {{"timetablegetc.php", loadTimetable}, {"timetablesave.php", saveTimetable}},
        .addSample = addSample,
    };
}

} // namespace school
