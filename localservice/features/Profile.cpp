/*
 * Loads and saves a student's record in one subject, the lists of targets and triumphs, and the
 * tutor record with its rewards. The handlers take the student from the request through studentOf,
 * run SQL on call.db and pack the results into a flat list, in which an item's meaning depends on
 * its position. A target or triumph is named by its place in a list ordered by id, so pages, ticks
 * and deletions must all read that list through the same query. profileFeature ties script names
 * to the handlers, and addSample fills in the classes that the register feature's sample enrols.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <array>

namespace school {
namespace {

// loadRecord lists these years and saveRecord accepts them, so the two stay in step. Another year
// would add eight items to loadRecord's reply and push the closing details further back.
constexpr int firstYear = 7;
constexpr int lastYear = 13;
constexpr int pageSize = 5;

// The record in one subject

Id enrolmentOf(const Call& call, const Account& student)
{
    // Grades hang on the enrolment and not on the student, which keeps the subjects apart. A
    // student who does not take the subject ends the request here.
    return found(call.db.number("SELECT id FROM enrolments WHERE student = ? AND subject = ?",
                                {student.id, call.text("subject")}),
                 "enrolment");
}

Reply loadRecord(Call& call)
{
    const Account student = studentOf(call);
    const Id enrolment = enrolmentOf(call, student);
    const auto details =
        found(call.db.row("SELECT password, year, ks2 FROM students JOIN accounts USING (id) WHERE id = ?",
                          {student.id}),
              "student");

    List list;
    // A year without grades must still fill its place, because the reply does not name the years.
    // Seven years of eight items make 56, and the password, year and ks2 bring the list to 59.
    for (int year = firstYear; year <= lastYear; ++year) {
        const auto grades = call.db.row(
            "SELECT term1, term2, term3, term4, term5, term6, target FROM grades WHERE enrolment = ? AND year = ?",
            {enrolment, year});
        // A missing row becomes seven blanks, one for each selected column. The ks2 grade follows
        // every year's target and is found as the last column of details, so it must stay last in
        // that SELECT.
        list.add(grades.value_or(Database::Row(7))).add(details.back());
    }
    return Reply::list(list.add(details));
}

Reply saveRecord(Call& call)
{
    const Account student = studentOf(call);
    requireCentre(call, student);
    // The id picks the student and the name has to agree with it, so a form filled in for one
    // student is not saved over another. This must come before the first write.
    require(call.text("studentname") == student.name, "that is another student");

    // The REPLACE below names no columns, so these nine values must follow the table's order:
    // enrolment, year, six terms, target.
    Database::Parameters row{enrolmentOf(call, student), call.number("yeargroup", firstYear, lastYear)};
    for (const char* box : {"aut1", "aut2", "spr1", "spr2", "sum1", "sum2", "target1"})
        row.push_back(call.item(box));
    call.db.run("REPLACE INTO grades VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
    // The ks2 grade belongs to the student, so saving it from one subject changes it in all of
    // them, whatever year group was sent.
    call.db.run("UPDATE students SET ks2 = ? WHERE id = ?", {call.item("target2"), student.id});
    return Reply::done();
}

// Targets and triumphs, oldest first

enum EntryColumn { entryId, entryDate, entryText, entrySetBy, entryAchieved, entryColumns };

// Ordering by id gives an entry the position that entryAt turns back into its id. A deletion moves
// the later entries up by one, so a position holds only until the list changes. The columns must
// follow EntryColumn.
Database::Rows targetsOf(const Call& call)
{
    return call.db.rows(
        "SELECT id, dated, target, set_by, achieved FROM targets WHERE student = ? AND subject = ? ORDER BY id",
        {studentOf(call).id, call.filledItem("subject")});
}

// Triumphs have no subject, and their rows end at entryText. Reading entrySetBy or entryAchieved
// from them would run past the end of the row.
Database::Rows triumphsOf(const Call& call)
{
    return call.db.rows("SELECT id, dated, triumph FROM triumphs WHERE student = ? ORDER BY id",
                        {studentOf(call).id});
}

Database::Rows pageOf(const Call& call, const Database::Rows& entries)
{
    // The width passed on is that of a target, for triumphs too. That suits both lists because
    // listTriumphs goes on to read just the date and the text.
    return pick(entries, call.numbers("targetnumber", pageSize), entryColumns);
}

List datesAndTexts(const Database::Rows& entries)
{
    // Dates and texts alternate, while listTargets appends its two flags as whole columns after
    // the last pair.
    List list;
    for (const Database::Row& entry : entries)
        list.add(entry[entryDate]).add(entry[entryText]);
    return list;
}

/// The id of the entry whose item number the variable holds.
Id entryAt(const Call& call, const Database::Rows& entries, const std::string& variable)
{
    // Positions count from 1 and the vector from 0, so 3 reads entries[2]. For an empty list the
    // limits are 1 to 0, which no number can meet.
    return std::stoll(entries[call.number(variable, 1, std::ssize(entries)) - 1][entryId]);
}

Reply listTargets(Call& call)
{
    // The whole list is kept beside the page because the reply ends with the number of all the
    // targets, not of those shown.
    const auto targets = targetsOf(call);
    const auto shown = pageOf(call, targets);
    return Reply::list(datesAndTexts(shown)
                           .addColumn(shown, entrySetBy)
                           .addColumn(shown, entryAchieved)
                           .add(std::ssize(targets)));
}

Reply tickTarget(Call& call)
{
    // One script both ticks and unticks: targetachieved holds the position and targetvalue the new
    // state, 1 or 0.
    call.db.run("UPDATE targets SET achieved = ? WHERE id = ?",
                {call.number("targetvalue", 0, 1), entryAt(call, targetsOf(call), "targetachieved")});
    return Reply::done();
}

Reply addTarget(Call& call)
{
    // The columns set_by and achieved are not named, so a new target starts with the table's
    // defaults for them.
    call.db.run("INSERT INTO targets (student, subject, dated, target) VALUES (?, ?, ?, ?)",
                {studentOf(call).id, call.filledItem("subject"), today(),
                 call.filledItem("targetnumber", Holds::writing)});
    return Reply::done();
}

Reply deleteTarget(Call& call)
{
    const Id target = entryAt(call, targetsOf(call), "delnumber");
    // The test on set_by is part of the DELETE, so a target that the student set matches no row,
    // the count is 0 and the request is refused with nothing deleted.
    require(call.db.run("DELETE FROM targets WHERE id = ? AND set_by = 0", {target}) == 1,
            "the student set that target");
    return Reply::done();
}

Reply listTriumphs(Call& call)
{
    const auto triumphs = triumphsOf(call);
    return Reply::list(datesAndTexts(pageOf(call, triumphs)).add(std::ssize(triumphs)));
}

Reply addTriumph(Call& call)
{
    call.db.run("INSERT INTO triumphs (student, dated, triumph) VALUES (?, ?, ?)",
                {studentOf(call).id, today(), call.filledItem("targetnumber", Holds::writing)});
    return Reply::done();
}

Reply deleteTriumph(Call& call)
{
    // Triumphs do not record who set them, so there is no counterpart to the set_by test in
    // deleteTarget.
    call.db.run("DELETE FROM triumphs WHERE id = ?", {entryAt(call, triumphsOf(call), "delnumber")});
    return Reply::done();
}

// The tutor record and the rewards

/// The class's newest notices as one line.
std::string feedLine(Database& db, const std::string& centre, const std::string& className)
{
    // The newest notice comes first. The separator goes in front of the second and third, so a
    // single notice stands alone and a class without notices gets an empty line.
    std::string line;
    for (const auto& notice :
         db.rows("SELECT notice FROM feed_notices WHERE centre = ? AND class = ? ORDER BY id DESC LIMIT 3",
                 {centre, className}))
        line += (line.empty() ? "" : "  •  ") + notice[0];
    return line;
}

Reply loadTutorRecord(Call& call)
{
    const Account student = studentOf(call);
    // The LEFT JOIN keeps the account's row when no tutor record has been saved yet, so found
    // fails just when the account itself is missing.
    const auto record = call.db.row(R"(
        SELECT attendance, sanction1, sanction2, sanction3, sanction4, sanction5, password, ambition
        FROM accounts LEFT JOIN tutor_records ON student = id WHERE id = ?)",
                                    {student.id});
    return Reply::list(
        List().add(found(record, "student")).add(feedLine(call.db, student.centre, call.text("classname"))));
}

Reply saveTutorRecord(Call& call)
{
    const Account student = studentOf(call);
    requireCentre(call, student);

    // The table holds the sanctions before the attendance, while loadTutorRecord selects the
    // attendance first. Copying that order here would put the figures in the wrong columns.
    Database::Parameters row{student.id};
    for (const char* figure : {"sanction1", "sanction2", "sanction3", "sanction4", "sanction5", "attendance"})
        row.push_back(call.item(figure));
    row.push_back(call.item("ambition", Holds::writing));
    call.db.run("REPLACE INTO tutor_records VALUES (?, ?, ?, ?, ?, ?, ?, ?)", row);
    return Reply::done();
}

Reply countRewards(Call& call)
{
    // The three uses of ?1 share one parameter. Targets and triumphs are counted from their own
    // tables, and the other seven figures come from reward_counts.
    const auto counts = call.db.row(R"(
        SELECT timetable, homework, tutor_record, subject_record, revision_cards,
               (SELECT count(*) FROM targets WHERE student = ?1), websites,
               (SELECT count(*) FROM triumphs WHERE student = ?1), dates
        FROM students LEFT JOIN reward_counts ON student = id WHERE id = ?1)",
                                    {studentOf(call).id});
    List list;
    // A student without a row in reward_counts gets empty values from the LEFT JOIN, and these are
    // sent as 0.
    for (const std::string& count : found(counts, "student"))
        list.add(count.empty() ? "0" : count);
    return Reply::list(list);
}

// The sample school

constexpr std::array mathsTargets{
    "Show every line of working when solving an equation.",
    "Learn the exact values of sine and cosine for the common angles.",
    "Practise rearranging formulae where the subject appears twice.",
    "Ask for help on the day when a homework question makes no sense.",
    "Check each answer by putting it back into the question. In the last test this alone would have saved "
    "six marks and made the difference between two grades.",
    "Finish one past paper under timed conditions before half term.",
    "Draw a sketch before starting any question on bearings.",
};
constexpr std::array tutorTargets{
    "Be in the form room before the bell every day this half term.",
    "Join one lunchtime club.",
    "Get the planner signed at home every week.",
};
constexpr std::array triumphs{
    "Full attendance for a whole term.",
    "Showed families round the school on open evening.",
    "Silver certificate in the national maths challenge.",
    "Ran the cake sale for the food bank.",
    "Picked for the county cross-country team.",
    "Gave a confident talk in assembly on staying safe online.",
};
// The blank at index 8 leaves the tutees at places 8 and 19 without an ambition.
constexpr std::array ambitions{"VET",   "ARCHITECT", "NURSE", "ENGINEER", "CHEF",  "PILOT",
                               "ACTOR", "LAWYER",    "",      "PLUMBER",  "DOCTOR"};

/// The first student on a register gets all the texts, the next one fewer, and so on down to none and round.
std::span<const char* const> shareOf(std::span<const char* const> texts, int place)
{
    // Three texts make a cycle of four: places 0 to 3 get 3, 2, 1 and 0 texts, and place 4 gets 3
    // again. The remainder is at most the number of texts, so the subtraction cannot drop below
    // zero.
    return texts.first(texts.size() - place % (texts.size() + 1));
}

void addSampleTargets(Database& db, Id student, const char* subject, std::span<const char* const> targets)
{
    for (int number = 1; const char* target : targets) {
        // Target 1 is dated 78 days back and target 7 is 6 days back, so dates rise with the ids;
        // an eighth would land in the future. The fourth counts as set by the student, which
        // deleteTarget refuses to delete, and the first and third are achieved.
        db.run(
            "INSERT INTO targets (student, subject, dated, target, set_by, achieved) VALUES (?, ?, ?, ?, ?, ?)",
            {student, subject, today(90 - 12 * number), target, number == 4, number == 1 || number == 3});
        ++number;
    }
}

void addSampleTutee(Database& db, Id tutee, int place)
{
    Database::Parameters record{tutee};
    // The figures fall as the sanction number rises. Place 0 gives 10 % 7 = 3, which is divided by
    // 2 to 6 and yields 1, 1, 0, 0, 0.
    for (int sanction = 1; sanction <= 5; ++sanction)
        record.push_back(std::to_string((place + 2) * 5 % 7 / (sanction + 1)));
    // The attendance stays between 88 and 100; place 0 gets 97.
    record.push_back(std::to_string(100 - (place + 1) * 3 % 13));
    record.push_back(ambitions[place % ambitions.size()]);
    db.run("INSERT INTO tutor_records VALUES (?, ?, ?, ?, ?, ?, ?, ?)", record);

    // Place 0 gets 1, 14, 3, 6, 24, 0 and 0. Targets and triumphs have no figure here because
    // countRewards counts their rows.
    db.run("INSERT INTO reward_counts VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           {tutee, place % 4 != 3, (place + 2) * 7 % 23, (place + 3) % 5, (place + 6) % 9,
            (place + 4) * 6 % 31, place % 3, place * 2 % 7});

    addSampleTargets(db, tutee, "TUTOR", shareOf(tutorTargets, place));
    // The step is taken before the date is used, so six triumphs fall 85, 70, 55, 40, 25 and 10
    // days back.
    for (int daysAgo = 100; const char* triumph : shareOf(triumphs, place))
        db.run("INSERT INTO triumphs (student, dated, triumph) VALUES (?, ?, ?)",
               {tutee, today(daysAgo -= 15), triumph});
}

void addSample(Database& db)
{
    for (int place = 0; const Member& member : roster(db, sampleGroup(db, "MATHS", "10A")))
        addSampleTargets(db, member.student, "MATHS", shareOf(mathsTargets, place++));
    for (int place = 0; const Member& tutee : roster(db, sampleGroup(db, "TUTOR", "10T")))
        addSampleTutee(db, tutee.student, place++);
}

} // namespace

Feature profileFeature()
{
    return {
        .scripts = {{"retrieverecordf.php", loadRecord},
                    {"saverecord5.php", saveRecord},
                    {"targetspeedy.php", listTargets},
                    {"targetachievedornot.php", tickTarget},
                    {"targetadd.php", addTarget},
                    {"targetdelete.php", deleteTarget},
                    {"triumphauthorc.php", listTriumphs},
                    {"triumphadd.php", addTriumph},
                    {"triumphdelete.php", deleteTriumph},
                    {"retrievetutorrecorde.php", loadTutorRecord},
                    {"updatetutorrecord4.php", saveTutorRecord},
                    {"rewardcollection.php", countRewards}},
        .addSample = addSample,
    };
}

} // namespace school
