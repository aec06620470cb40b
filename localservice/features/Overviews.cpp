/*
 * Shows and saves four grids: one student's subjects, a class's grades, its homework, and the
 * records of a tutor group. A list handler builds the rows of the whole grid, takes one page with
 * pageOf, flattens the visible cells with rowByRow and then appends hidden columns such as ids. A
 * save goes the other way: savedRows collects the filled rows of one page, and the handler ties
 * each to an enrolment or student before storing it. Which id a row carries differs from grid to
 * grid. Column locks and two printed pages build on the class grid.
 */
#include "localservice/Feature.h"
#include "localservice/Html.h"
#include "localservice/Roster.h"

#include <algorithm>
#include <array>
#include <random>

namespace school {
namespace {

// Lists and saves share this size: a save looks for exactly as many rows as a page shows.
constexpr int pageSize = 14;
// Eight cells are six terms, the target and the KS2 value, or the eight tasks of a homework term.
constexpr int gradeColumns = 8;
// Five sanctions and the attendance.
constexpr int tutorColumns = 6;
// listClass sends up to this many enrolments of the class, and savePadlock reads the same number
// back.
constexpr int classIds = 50;

// What the four grids share.

/// The page that `datanumber1` asks for.
Database::Rows pageOf(const Call& call, const Database::Rows& all, std::size_t width)
{
    // Pages count from 1. The width must cover the hidden columns too, as the callers read those
    // from the page afterwards.
    return page(all, call.number("datanumber1", 1), pageSize, width);
}

/// How every page begins: the first items of each row, one row after another.
List rowByRow(const Database::Rows& rows, std::size_t rowLength)
{
    List list;
    // Cells past rowLength are hidden ones that the callers append as columns. A row must have at
    // least rowLength cells, because first does not check.
    for (const Database::Row& row : rows)
        list.add(std::span(row).first(rowLength));
    return list;
}

// The name of the variable is kept and not its value, because saveSubjects reads it as a subject's
// name and the other saves read it as a number.
struct SavedRow {
    /// The variable that says whose row it is.
    std::string idName;
    Database::Row cells;
};

/// The rows of a save, without those that have no id.
std::vector<SavedRow> savedRows(const Call& call, std::string_view idStem, int columns)
{
    // A cell's variable is the row's `dataid` name followed by the column's numeral, so the fourth
    // column ends in "iv". There are eight numerals, and at throws for a ninth column.
    constexpr std::array numerals{"i", "ii", "iii", "iv", "v", "vi", "vii", "viii"};

    std::vector<SavedRow> rows;
    for (int number = 1; number <= pageSize; ++number) {
        SavedRow row{.idName = numbered(idStem, number)};
        // An empty cell is kept as an empty text, so each row has exactly `columns` cells. The
        // statements that take the cells by position rely on that.
        for (int column = 0; column < columns; ++column)
            row.cells.push_back(call.item(numbered("dataid", number) + numerals.at(column)));
        // A grid with fewer rows than a page leaves the remaining ids empty, and those rows are
        // dropped here.
        if (!call.text(row.idName).empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

Database::Parameters keyed(Database::Parameters key, std::span<const std::string> cells)
{
    // The key comes before the cells, so a statement that uses this must name its key columns
    // first.
    key.insert(key.end(), cells.begin(), cells.end());
    return key;
}

/// The member with that id, which is a student's or an enrolment's as `kind` says.
Member memberWith(const std::vector<Member>& members, Id Member::*kind, Id id)
{
    const auto member = std::ranges::find(members, id, kind);
    // This check ties a save to the list it was given: an id from outside that list stops the
    // request instead of reaching the table.
    require(member != members.end(), "that student is not in the class");
    return *member;
}

/// Stores the six terms and the target of one year, and the student's KS2 value.
void storeGrades(Database& db, Id enrolment, std::int64_t year, const Database::Row& cells)
{
    // REPLACE writes the row anew, so all seven values must be given and an empty cell clears the
    // grade that was there. The first seven cells are the terms and the target.
    db.run("REPLACE INTO grades (enrolment, year, term1, term2, term3, term4, term5, term6, target)"
           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           keyed({enrolment, year}, std::span(cells).first(gradeColumns - 1)));
    // The KS2 value, the last cell, belongs to the student and not to a subject or year, so it
    // goes to the students table by way of the enrolment.
    db.run("UPDATE students SET ks2 = ? WHERE id = (SELECT student FROM enrolments WHERE id = ?)",
           {cells.back(), enrolment});
}

// One student's subjects.

Reply listSubjects(Call& call)
{
    const Id student = studentOf(call).id;
    auto subjects = gradesBySubject(call.db, student, call.number("yeargroup", 7, 13));
    for (Database::Row& subject : subjects)
        subject.emplace_back(); // the KS2 value comes once, at the end

    List list = rowByRow(pageOf(call, subjects, 1 + gradeColumns), 1 + gradeColumns);
    // The count covers all the subjects, not just the page. The row is read without a check
    // because studentOf has just given this id.
    list.add(std::ssize(subjects)).add(*call.db.row("SELECT ks2 FROM students WHERE id = ?", {student}));
    return Reply::list(list);
}

Reply saveSubjects(Call& call)
{
    const Id student = studentOf(call).id;
    const auto year = call.number("yeargroup", 7, 13);
    // The id shares its stem with the cells here: the variable without a numeral holds the
    // subject, those with one hold its grades.
    for (const SavedRow& row : savedRows(call, "dataid", gradeColumns)) {
        // The subject must already be one of the student's enrolments. Saving grades does not add
        // one; addSubject does.
        const auto enrolment = call.db.number("SELECT id FROM enrolments WHERE student = ? AND subject = ?",
                                              {student, call.text(row.idName)});
        storeGrades(call.db, found(enrolment, "subject"), year, row.cells);
    }
    return Reply::done();
}

Reply addSubject(Call& call)
{
    const Id student = studentOf(call).id;
    // An empty result equals no number, so a student without a stored year is refused as well.
    require(call.db.number("SELECT year FROM students WHERE id = ?", {student}) ==
                call.number("yearselected"),
            "the student is in another year");
    enrol(call.db, student, call.filledItem("addsubject"), call.filledItem("addclass"));
    return Reply::done();
}

// A class's grades. Their save names no subject, so the rows go by enrolment and not by student.

enum ClassColumn { ks2Column = gradeColumns, enrolmentColumn, classColumns };

/// Each student's name, six terms, target, KS2 value and enrolment.
Database::Rows classGrades(Database& db, const Group& group)
{
    Database::Rows rows;
    for (const Member& member : roster(db, group)) {
        // The left join keeps a student who has no grades yet for the present year, with those
        // cells empty. The parameters are numbered because the enrolment is used twice.
        rows.push_back(*db.row(R"(SELECT ?1, term1, term2, term3, term4, term5, term6, target, ks2, ?2
                                  FROM students s LEFT JOIN grades g ON g.enrolment = ?2 AND g.year = s.year
                                  WHERE s.id = ?3)",
                               {member.name, member.enrolment, member.student}));
    }
    return rows;
}

Database::Parameters lockKey(const Group& group, std::int64_t column)
{
    // The order is that of the columns in column_locks, since one statement inserts these values
    // by position. The centre stands in for the teacher, so colleagues who share a class share its
    // locks.
    return {group.teacher.centre, group.subject, group.className, group.year, column};
}

bool isLocked(Database& db, const Group& group, int column)
{
    // A lock is the presence of a row: the count is 1 when the column is locked and 0 when it is
    // not.
    return db.number(
               "SELECT count(*) FROM column_locks WHERE (centre, subject, class, year, position) = (?, ?, ?, ?, ?)",
               lockKey(group, column)) == 1;
}

void setLocked(Database& db, const Group& group, std::int64_t column, bool locked)
{
    // Both statements take the same five values. Locking twice replaces the row, and unlocking an
    // open column deletes nothing, so repeating a request changes nothing.
    db.run(locked
               ? "REPLACE INTO column_locks VALUES (?, ?, ?, ?, ?)"
               : "DELETE FROM column_locks WHERE (centre, subject, class, year, position) = (?, ?, ?, ?, ?)",
           lockKey(group, column));
}

Reply listClass(Call& call)
{
    const Group group = groupOfYearAndCentre(call);
    const auto students = classGrades(call.db, group);
    const auto shown = pageOf(call, students, classColumns);

    // The order of the reply is fixed: nine visible cells for each row, the enrolments of the
    // page, the year, the size of the class, the KS2 values once more as a column, eight lock
    // flags and the enrolments of the class.
    List list = rowByRow(shown, 1 + gradeColumns);
    list.addColumn(shown, enrolmentColumn)
        .add(group.year)
        .add(std::ssize(students))
        .addColumn(shown, ks2Column);
    // Lock positions are the cell numbers of the grid, from 1 for the first term to 8 for KS2.
    // Cell 0, the name, has no lock.
    for (int column = 1; column <= gradeColumns; ++column)
        list.add(isLocked(call.db, group, column));
    // These ids start at the first student whichever page was asked for, since a padlock concerns
    // the class and not one page.
    return Reply::list(list.addColumn(page(students, 1, classIds, classColumns), enrolmentColumn));
}

/// Whether the enrolment is on one of the teacher's registers of that year.
bool teaches(Database& db, const Account& teacher, Id enrolment, std::int64_t year)
{
    // The teacher needs a group with the enrolment's subject and class, the student must belong to
    // the same centre, and the student's present year, the group's year and the year asked for
    // must agree. A group's year is saved from text, hence the cast to compare it as a number.
    return db
        .row(R"(SELECT 1 FROM enrolments e
                     JOIN students s ON s.id = e.student
                     JOIN accounts a ON a.id = s.id
                     JOIN teaching_groups g ON g.subject = e.subject AND g.class = e.class
                     WHERE e.id = ? AND g.teacher = ? AND a.centre = ?
                       AND s.year = ? AND s.year = CAST(g.year AS INTEGER))",
             {enrolment, teacher.id, teacher.centre, year})
        .has_value();
}

Reply saveClass(Call& call)
{
    const Account teacher = teacherOf(call);
    const auto year = call.number("yeargroup");
    for (const SavedRow& row : savedRows(call, "idvalue", gradeColumns)) {
        const Id enrolment = call.number(row.idName);
        // Each row is checked by itself, because the request names no group whose roster could be
        // used. The check comes before the store, so a foreign enrolment is never written.
        require(teaches(call.db, teacher, enrolment, year), "that student is someone else's");
        storeGrades(call.db, enrolment, year, row.cells);
    }
    return Reply::done();
}

Reply savePadlock(Call& call)
{
    const Group group = groupOfYearAndCentre(call, "centreid");
    const auto members = roster(call.db, group);
    for (int number = 1; number <= classIds; ++number) {
        // The member found is not needed. The lookup makes sure that each id sent belongs to the
        // class before the lock changes.
        if (const std::string idName = numbered("idvalue", number); !call.text(idName).empty())
            memberWith(members, &Member::enrolment, call.number(idName));
    }
    // A value of 1 locks the column and 0 opens it, for the class as a whole and not for single
    // students.
    setLocked(call.db, group, call.number("padlockselected", 1, gradeColumns),
              call.number("padlockvalue", 0, 1) == 1);
    return Reply::done();
}

// Both printed pages come from here and differ only in their title.
Reply printGrades(Call& call, const std::string& title)
{
    const Group group =
        groupNamed(call.db, teacherOf(call, "teacherid"), call.text("subject"), call.text("classname"));
    requireCentre(call, group.teacher);
    requireYearOf(call, group);

    // The nine captions stand for cells 0 to 8 of classGrades, in that order. The enrolment in
    // cell 9 is not printed.
    TablePage report{
        .title = title,
        .subtitle = group.subject + ' ' + group.className + ", year " + std::to_string(group.year),
        .captions = {"Student", "Aut 1", "Aut 2", "Spr 1", "Spr 2", "Sum 1", "Sum 2", "Target", "KS2"}};
    for (const Database::Row& student : classGrades(call.db, group)) {
        // The reference is good only until the next emplace_back, which may move the rows, so each
        // row is filled before another is added.
        TablePage::Row& row = report.rows.emplace_back();
        for (int column = 0; column <= ks2Column; ++column)
            row.push_back({student[column]});
    }
    return report.reply();
}

Reply printProgress(Call& call)
{
    return printGrades(call, "Class progress");
}

Reply printSheets(Call& call)
{
    return printGrades(call, "Individual sheets");
}

// A class's homework.

void storeHomework(Database& db, Id enrolment, std::int64_t year, std::int64_t term,
                   const Database::Row& cells)
{
    // The values go in by position: enrolment, year and term, then eight tasks. A row with another
    // number of cells would not fit the eleven placeholders.
    db.run("REPLACE INTO homework_grades VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           keyed({enrolment, year, term}, cells));
}

Reply listHomework(Call& call)
{
    // Cells 0 to 8 are the name and the eight tasks, which puts the student's id at 9, as the
    // query selects them.
    constexpr int idColumn = 1 + gradeColumns;

    const Group group = groupOfYearAndCentre(call);
    const auto term = call.number("termnumber", 1, 6);
    Database::Rows students;
    for (const Member& member : roster(call.db, group)) {
        // Year and term stand in the join and not in the WHERE, so a student with no homework for
        // that term still gets a row with empty tasks.
        students.push_back(
            *call.db.row(R"(SELECT ?, task1, task2, task3, task4, task5, task6, task7, task8, student
                                           FROM enrolments
                                           LEFT JOIN homework_grades ON enrolment = id AND year = ? AND term = ?
                                           WHERE id = ?)",
                         {member.name, group.year, term, member.enrolment}));
    }

    const auto shown = pageOf(call, students, idColumn + 1);
    return Reply::list(rowByRow(shown, 1 + gradeColumns)
                           .addColumn(shown, idColumn)
                           .add(group.year)
                           .add(std::ssize(students)));
}

Reply saveHomework(Call& call)
{
    const Group group = groupOfYearAndCentre(call);
    const auto term = call.number("termnumber", 1, 6);
    const auto members = roster(call.db, group);
    for (const SavedRow& row : savedRows(call, "idvalue", gradeColumns)) {
        // This grid's ids are students, where the class grid uses enrolments. The roster turns
        // each into the enrolment that the homework is stored under.
        const Member member = memberWith(members, &Member::student, call.number(row.idName));
        storeHomework(call.db, member.enrolment, group.year, term, row.cells);
    }
    return Reply::done();
}

// The tutor group's records.

Reply listTutees(Call& call)
{
    // The name and six values fill cells 0 to 6, the student's id is cell 7 and the ambition cell
    // 8.
    constexpr int idColumn = 1 + tutorColumns;
    constexpr int ambitionColumn = idColumn + 1;

    Database::Rows tutees;
    for (const Member& member : roster(call.db, tutoredGroupOf(call))) {
        tutees.push_back(*call.db.row(R"(SELECT ?, sanction1, sanction2, sanction3, sanction4, sanction5,
                                                attendance, s.id, ambition
                                         FROM students s LEFT JOIN tutor_records ON student = s.id
                                         WHERE s.id = ?)",
                                      {member.name, member.student}));
    }

    const auto shown = pageOf(call, tutees, ambitionColumn + 1);
    // The ambition is sent as a column after the total, outside the editable cells, and saveTutees
    // does not write it.
    List list = rowByRow(shown, 1 + tutorColumns);
    return Reply::list(
        list.addColumn(shown, idColumn).add(std::ssize(tutees)).addColumn(shown, ambitionColumn));
}

/// Everyone in a group that the app takes for the teacher's tutor group.
std::vector<Member> tuteesOf(Database& db, const Account& teacher)
{
    std::vector<Member> tutees;
    // A group counts when its subject contains TUTOR anywhere, so there can be several and their
    // rosters are joined. A student found in two of them is listed twice, which does no harm, as
    // memberWith stops at the first match.
    for (const auto& group :
         db.rows("SELECT subject, class FROM teaching_groups WHERE teacher = ? AND instr(subject, 'TUTOR')",
                 {teacher.id}))
        std::ranges::move(roster(db, groupNamed(db, teacher, group[0], group[1])),
                          std::back_inserter(tutees));
    return tutees;
}

Reply saveTutees(Call& call)
{
    const auto tutees = tuteesOf(call.db, teacherOf(call));
    for (const SavedRow& row : savedRows(call, "idvalue", tutorColumns)) {
        // An existing record is updated in place; REPLACE would reset any column not named here.
        // The numbered parameters let the same six values serve both the insert and the update.
        call.db.run(
            R"(INSERT INTO tutor_records
                           (student, sanction1, sanction2, sanction3, sanction4, sanction5, attendance)
                       VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)
                       ON CONFLICT DO UPDATE
                       SET (sanction1, sanction2, sanction3, sanction4, sanction5, attendance)
                         = (?2, ?3, ?4, ?5, ?6, ?7))",
            keyed({memberWith(tutees, &Member::student, call.number(row.idName)).student}, row.cells));
    }
    return Reply::done();
}

/// MATHS 10A is half way through its fourth term of homework, and its autumn grades are locked.
void addSample(Database& db)
{
    const Group group = sampleGroup(db, "MATHS", "10A");
    setLocked(db, group, 1, true);
    setLocked(db, group, 2, true);

    // The generator starts from its default seed, so the same roster gets the same sample grades
    // each time.
    std::minstd_rand random;
    for (const Member& member : roster(db, group)) {
        for (int term = 1; term <= 4; ++term) {
            Database::Row cells(gradeColumns);
            // Terms 1 to 3 get six tasks and term 4 gets three; the remaining cells of the eight
            // stay empty.
            for (int task = 0; task < (term < 4 ? 6 : 3); ++task) {
                // The grade is the target's first letter moved by -1, 0 or 1. A target of B with a
                // remainder of 2 gives C; a step above A or below G is held at that end. The
                // target must not be empty, and the plus signs make both limits int, as clamp
                // needs one type.
                const int letter = std::clamp(member.target.front() + int(random() % 3) - 1, +'A', +'G');
                // About one task in sixteen is left empty.
                cells[task] = random() % 16 == 0 ? "" : std::string(1, char(letter));
            }
            storeHomework(db, member.enrolment, group.year, term, cells);
        }
    }
}

} // namespace

Feature overviewsFeature()
{
    // The two printed pages are marked Method::get; the other entries leave the method at its
    // default.
    return {
        .scripts = {{"dataretrievee.php", listSubjects},
                    {"posaveall5.php", saveSubjects},
                    {"addsubject.php", addSubject},
                    {"podataretrievec7.php", listClass},
                    {"posaveall6.php", saveClass},
                    {"padlock.php", savePadlock},
                    {"progress print.php", printProgress, Method::get},
                    {"individualsheet.php", printSheets, Method::get},
                    {"homeworkdataretrieve4.php", listHomework},
                    {"homeworksaveall4.php", saveHomework},
                    {"tutorpodataretrieve3.php", listTutees},
                    {"tutorposaveall.php", saveTutees}},
        .addSample = addSample,
    };
}

} // namespace school
