/*
 * Keeps gap analyses: tests split into up to 64 skill slots, each with nine texts, and the marks
 * that students got for each skill. Teachers list and edit analyses, fill in marks on a paged
 * grid, and read reports on a student or a class. The handlers load through analysisOf, which
 * finds an id only within its centre, subject and year; saving and deleting an analysis go on to
 * demand its owner. Skills and marks are joined by slot number, which counts from 1 in the
 * database and from 0 in memory.
 */
#include "localservice/Feature.h"
#include "localservice/Html.h"
#include "localservice/Roster.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace school {
namespace {

constexpr int listSize = 8;
// Must stay a multiple of gridColumns: 64 slots make the 8 pages of skills that GridPage accepts.
constexpr int slotCount = 64;
constexpr int gridRows = 16;
constexpr int gridColumns = 8;

/// A skill's texts, in the order of their columns and of the load's blocks.
enum SkillText { objective, activityA, maximum, answerA, question, activityB, activityC, answerB, answerC };
// Taken from the last enumerator, so a text added after answerC must change this as well, along
// with the table and the placeholders in addSkill.
constexpr int textCount = answerC + 1;

/// A student's marks by slot, empty where there is none.
using Marks = std::array<std::string, slotCount>;

/// Where analyses belong, whoever owns them.
struct Scope {
    std::string centre;
    std::string subject;
    std::int64_t year;
};

Scope scopeOf(const Call& call, const std::string& centreVariable = "centrevalue")
{
    // An empty year group means year 0. Saving and loading both come through here, so an analysis
    // saved without a year is found again without one.
    return {.centre = call.text(centreVariable),
            .subject = call.text("subject"),
            .year = call.text("yeargroup").empty() ? 0 : call.number("yeargroup")};
}

Account callingTeacher(const Call& call)
{
    const Account teacher = teacherOf(call);
    requireCentre(call, teacher);
    return teacher;
}

/// The number that a mark's digits make, up to a size that sums can bear.
std::int64_t valueOf(const std::string& digits)
{
    // With 64 slots at most, a sum stays within 64 billion, far inside 64 bits.
    constexpr std::int64_t largest = 1'000'000'000;
    // Starts as the answer for the case that from_chars stores nothing. A run of 30 digits does
    // not fit, so the value stays at the cap, while an empty mark counts as 0. Digits that do fit
    // are cut to the cap afterwards.
    std::int64_t value = digits.empty() ? 0 : largest;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::min(value, largest);
}

// One analysis with its skills in memory. A default one has id 0, no title and blank skills, which
// is what loadAnalysis sends for a new analysis.
struct Analysis {
    Id id = 0;
    Id owner = 0;
    std::string title;
    // Holds all 64 rows of nine texts from the start, so readers can index any slot without asking
    // whether it was stored.
    Database::Rows skills = Database::Rows(slotCount, Database::Row(textCount));
    /// The highest slot with any text.
    int skillCount = 0;

    std::int64_t total(const Marks& marks) const
    {
        std::int64_t sum = 0;
        // Slots beyond skillCount are left out, even if marks are stored for them. A missing mark
        // adds 0.
        for (int skill = 0; skill < skillCount; ++skill)
            sum += valueOf(marks[skill]);
        return sum;
    }

    // Puts the maximums in the shape of a student's marks, so that total can add them up as well.
    Marks fullMarks() const
    {
        Marks marks;
        std::ranges::transform(skills, marks.begin(), [](const auto& skill) { return skill[maximum]; });
        return marks;
    }
};

// The scripts call the id by different names, hence the parameter. An id from another centre,
// subject or year is treated as not found.
Analysis analysisOf(const Call& call, const std::string& variable, const Scope& scope)
{
    const Id id = call.number(variable);
    const auto head = found(call.db.row("SELECT owner, title FROM gap_analyses"
                                        " WHERE id = ? AND centre = ? AND subject = ? AND year = ?",
                                        {id, scope.centre, scope.subject, scope.year}),
                            "analysis");
    Analysis analysis{.id = id, .owner = std::stoll(head[0]), .title = head[1]};
    // The order matters, because the last row read leaves the highest slot in skillCount. Stored
    // slots 1, 2 and 5 give a skillCount of 5, with 3 and 4 blank.
    for (const auto& row : call.db.rows("SELECT * FROM gap_skills WHERE analysis = ? ORDER BY skill", {id})) {
        analysis.skillCount = std::stoi(row[1]);
        // Takes the last nine columns of the row, so the table must keep its texts at the end and
        // in the order of SkillText.
        analysis.skills.at(analysis.skillCount - 1).assign(row.end() - textCount, row.end());
    }
    return analysis;
}

Id ownAnalysisOf(const Call& call, const std::string& variable)
{
    const Analysis analysis = analysisOf(call, variable, scopeOf(call));
    // Reading is open to colleagues in the same scope, but changes go through this check.
    require(analysis.owner == callingTeacher(call).id, "that is someone else's analysis");
    return analysis.id;
}

Marks marksOf(Database& db, Id analysis, Id student)
{
    Marks marks;
    for (const auto& row :
         db.rows("SELECT skill, mark FROM gap_marks WHERE analysis = ? AND student = ?", {analysis, student}))
        marks.at(std::stoi(row[0]) - 1) = row[1];
    return marks;
}

/// The students of `classname`. The reports name no teacher, so this asks for none.
std::vector<Member> classOf(const Call& call, const Scope& scope)
{
    return roster(call.db, {.teacher = {.centre = scope.centre},
                            .subject = scope.subject,
                            .className = call.text("classname"),
                            .year = scope.year});
}

// Hands the id back, so that a caller can wrap the check around it in the middle of an expression.
Id studentIn(const std::vector<Member>& students, Id student)
{
    require(std::ranges::count(students, student, &Member::student) == 1, "that student is not in the class");
    return student;
}

// The list and the editor.

Reply listAnalyses(Call& call)
{
    // Called only to check the teacher and centre, since the list itself is the same for every
    // teacher in the scope.
    callingTeacher(call);
    const Scope scope = scopeOf(call);
    // Newest first, and whoever the owner is. The centre is the analysis's own, not that of the
    // owner's account.
    const auto all = call.db.rows("SELECT title, name, g.id, owner FROM gap_analyses g"
                                  " JOIN accounts a ON a.id = owner"
                                  " WHERE g.centre = ? AND subject = ? AND year = ? ORDER BY g.id DESC",
                                  {scope.centre, scope.subject, scope.year});
    const auto shown = pick(all, call.numbers("datenumber", listSize), 4);

    List list;
    for (const auto& row : shown)
        list.add(row[0]).add(row[1]);
    // After the pairs of title and owner's name come the number of all analyses, the ids of those
    // shown and their owners' ids.
    return Reply::list(list.add(std::ssize(all)).addColumn(shown, 2).addColumn(shown, 3));
}

Reply deleteAnalysis(Call& call)
{
    // Here datenumber carries the analysis's id, whereas listAnalyses reads item numbers from
    // variables of that name.
    call.db.run("DELETE FROM gap_analyses WHERE id = ?", {ownAnalysisOf(call, "datenumber")});
    return Reply::done();
}

Reply loadAnalysis(Call& call)
{
    callingTeacher(call);
    const Scope scope = scopeOf(call);
    // Number 0 asks for a new analysis and gets a blank one without a lookup.
    const Analysis analysis =
        call.number("gapanalysisnumber") == 0 ? Analysis() : analysisOf(call, "gapanalysisnumber", scope);

    List list;
    // Sends one text for all 64 slots before the next text, so 576 items come ahead of the title.
    for (int text = 0; text < textCount; ++text)
        list.addColumn(analysis.skills, text);
    return Reply::list(list.add(analysis.title));
}

Id addAnalysis(Database& db, Id owner, const Scope& scope, const std::string& title)
{
    return db.insert("INSERT INTO gap_analyses (owner, centre, subject, year, title) VALUES (?, ?, ?, ?, ?)",
                     {owner, scope.centre, scope.subject, scope.year, title});
}

void addSkill(Database& db, Id analysis, int slot, const Database::Row& texts)
{
    // Two keys and nine texts fill the eleven placeholders. The texts must be complete and in the
    // order of SkillText, since nothing here names the columns.
    Database::Parameters row{analysis, slot};
    row.insert(row.end(), texts.begin(), texts.end());
    db.run("INSERT INTO gap_skills VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
}

Reply saveAnalysis(Call& call)
{
    // A variable's name is made of the stem, the slot number and the letter, such as feed, 3 and b
    // for the second activity of slot 3.
    struct Variable {
        const char* stem;
        const char* letter = "";
        Holds holds = Holds::writing;
    };
    // The order is that of SkillText, so the mark stands third, as the maximum. Reordering one
    // without the other would file texts under the wrong columns.
    constexpr std::array<Variable, textCount> variables{{{"skill"},
                                                         {"feed"},
                                                         {"mark", "", Holds::value},
                                                         {"answer"},
                                                         {"questionno"},
                                                         {"feed", "b"},
                                                         {"feed", "c"},
                                                         {"answer", "b"},
                                                         {"answer", "c"}}};

    groupOf(call);
    // Number 0 creates an analysis with an empty title, which the update below fills in. Any other
    // number must be an analysis that the caller owns.
    const Id id = call.number("gapnumber") == 0
                      ? addAnalysis(call.db, callingTeacher(call).id, scopeOf(call), "")
                      : ownAnalysisOf(call, "gapnumber");
    call.db.run("UPDATE gap_analyses SET title = ? WHERE id = ?", {call.item("titled"), id});
    // The skills are written afresh, so a slot that has been cleared since the last save
    // disappears.
    call.db.run("DELETE FROM gap_skills WHERE analysis = ?", {id});
    for (int slot = 1; slot <= slotCount; ++slot) {
        Database::Row texts;
        for (const auto& [stem, letter, holds] : variables)
            texts.push_back(call.item(numbered(stem, slot) + letter, holds));
        // Compares with nine empty strings. Skipping wholly blank slots is what lets skillCount
        // mean the highest slot with text.
        if (texts != Database::Row(textCount))
            addSkill(call.db, id, slot, texts);
    }
    return Reply::done();
}

// The grid.

/// What the load and the save of a page of the grid both name.
struct GridPage {
    // Page 1 gives a skillsBefore of 0, page 2 gives 8 and page 8 gives 56. The upper limit keeps
    // the eight columns inside the 64 slots. The centre is checked in the body, after the analysis
    // and the class have been loaded.
    explicit GridPage(const Call& call)
        : analysis(analysisOf(call, "gapnumber", scopeOf(call))), students(classOf(call, scopeOf(call))),
          skillsBefore((call.number("skillgapnumber", 1, slotCount / gridColumns) - 1) * gridColumns)
    {
        requireCentre(call, groupOf(call).teacher);
    }

    Analysis analysis;
    std::vector<Member> students;
    // Serves as the index of the page's first skill, while the slot number of that skill is one
    // more.
    std::int64_t skillsBefore;
};

Reply loadGrid(Call& call)
{
    const GridPage grid(call);
    const Analysis& analysis = grid.analysis;

    // Each student's name, id and total, and then the page's marks.
    constexpr int firstMark = 3;
    Database::Rows students;
    for (const Member& member : grid.students) {
        // The marks of the whole class are loaded, not just those of the 16 students shown. The
        // total covers all skills, whichever page of them is open.
        const Marks marks = marksOf(call.db, analysis.id, member.student);
        students.push_back(
            {member.name, std::to_string(member.student), std::to_string(analysis.total(marks))});
        // Adds eight marks after the three leading columns, empty ones included, so every row has
        // eleven columns.
        std::copy_n(marks.begin() + grid.skillsBefore, gridColumns, std::back_inserter(students.back()));
    }
    const auto rows = page(students, call.number("studentnumber1", 1), gridRows, firstMark + gridColumns);
    // The start is a position counted from 1, hence the + 1: the second page begins at skill 9.
    const auto skills = page(analysis.skills, grid.skillsBefore + 1, gridColumns, textCount);

    List list;
    // The caller reads the list by position, so this order is fixed: names, class size, ids, marks
    // student by student, three texts of the skills, number of skills, full total, students'
    // totals and the other texts. The texts do not follow SkillText here, as question comes last.
    list.addColumn(rows, 0).add(std::ssize(students)).addColumn(rows, 1);
    for (const auto& row : rows)
        list.add(std::span(row).subspan(firstMark));
    for (const SkillText text : {objective, activityA, maximum})
        list.addColumn(skills, text);
    list.add(analysis.skillCount).add(analysis.total(analysis.fullMarks())).addColumn(rows, 2);
    for (const SkillText text : {answerA, activityB, activityC, answerB, answerC, question})
        list.addColumn(skills, text);
    return Reply::list(list);
}

void setMark(Database& db, Id analysis, Id student, std::int64_t skill, const std::string& mark)
{
    // Clearing a mark removes its row, so that a skill without a mark stays distinct from one
    // marked 0; reportOnStudent depends on this. Otherwise REPLACE overwrites the earlier mark,
    // given a unique key over analysis, student and skill.
    if (mark.empty())
        db.run("DELETE FROM gap_marks WHERE analysis = ? AND student = ? AND skill = ?",
               {analysis, student, skill});
    else
        db.run("REPLACE INTO gap_marks VALUES (?, ?, ?, ?)", {analysis, student, skill, mark});
}

Reply saveGrid(Call& call)
{
    // One numeral for each column of the grid, so there must be as many as gridColumns.
    constexpr std::array numerals{"i", "ii", "iii", "iv", "v", "vi", "vii", "viii"};

    const GridPage grid(call);
    for (int row = 1; row <= gridRows; ++row) {
        const std::string idName = numbered("dataid", row);
        // The slot starts again for each row: on the second page of skills, numeral i is slot 9
        // and viii is slot 16.
        for (std::int64_t skill = grid.skillsBefore + 1; const char* numeral : numerals) {
            const std::string& mark = call.text(numbered("data", row) + numeral);
            // A row without a student id stores nothing. For the others the id must belong to the
            // class, which is checked before each mark is written.
            if (!call.text(idName).empty())
                setMark(call.db, grid.analysis.id, studentIn(grid.students, call.number(idName)), skill++,
                        mark);
        }
    }
    return Reply::done();
}

// The reports.

/// Any mark at all is the whole of a maximum of nothing.
double shareOf(std::int64_t mark, std::int64_t outOf)
{
    // Raising the maximum to at least 1 avoids dividing by zero: 3 out of 0 gives 3, and 0 out of
    // 0 gives 0.
    return double(mark) / double(std::max<std::int64_t>(outOf, 1));
}

Reply reportOnStudent(Call& call)
{
    const Scope scope = scopeOf(call);
    const Analysis analysis = analysisOf(call, "gapnumber", scope);
    const Marks marks =
        marksOf(call.db, analysis.id, studentIn(classOf(call, scope), call.number("studentid")));

    // A skill without a mark is neither a strength nor a gap.
    std::multimap<double, Database::Row, std::greater<>> byShare;
    // The map sorts by falling share, and skills with equal shares keep their slot order.
    for (int skill = 0; skill < analysis.skillCount; ++skill) {
        const Database::Row& texts = analysis.skills[skill];
        if (!marks[skill].empty())
            byShare.emplace(shareOf(valueOf(marks[skill]), valueOf(texts[maximum])), texts);
    }
    Database::Rows ranked;
    for (const auto& [share, texts] : byShare)
        ranked.push_back(texts);

    // Takes the two highest, then turns the order round for the two lowest. Shares of 1, 0.5 and
    // 0.25 put the middle skill in both lists, and a single marked skill is both best and worst.
    const auto best = page(ranked, 1, 2, textCount);
    std::ranges::reverse(ranked);
    const auto worst = page(ranked, 1, 2, textCount);
    return Reply::list(
        List().addColumn(best, objective).addColumn(worst, objective).addColumn(worst, activityA));
}

/// Stored text as it was typed: the app sends six characters as runs of others.
std::string unescaped(std::string text)
{
    constexpr std::pair<std::string_view, std::string_view> tokens[] = {
        {"@@@@@@@@@@", ","}, {"----------", "'"}, {"~~~~~~~~~~", "\""},
        {">>>>>>>>>>", "%"}, {"%2B", "+"},        {"££££££££££££££", "&"}};
    for (const auto& [token, typed] : tokens) {
        // Goes on from the next position because each replacement is one character long, and so
        // does not look at it again. The tokens are dealt with in turn, each over the whole text.
        for (auto at = text.find(token); at != text.npos; at = text.find(token, at + 1))
            text.replace(at, token.size(), typed);
    }
    return text;
}

TablePage::Cell colouredCell(const std::string& mark, std::int64_t outOf)
{
    using enum TablePage::Tint;
    const double share = shareOf(valueOf(mark), outOf);
    // Out of 8, a mark of 6 is green, 4 or 5 is amber and 3 is red. A missing mark counts as 0 and
    // is red, but its cell stays empty.
    return {mark, share >= 0.75 ? green : share >= 0.5 ? amber : red};
}

Reply reportOnClass(Call& call)
{
    const Scope scope = scopeOf(call, "centreid");
    const Analysis analysis = analysisOf(call, "gapanalysisnumber", scope);
    const Marks fullMarks = analysis.fullMarks();
    const std::int64_t fullTotal = analysis.total(fullMarks);

    TablePage report{.title = analysis.title,
                     .subtitle = "Gap analysis for " + scope.subject + ' ' + call.text("classname"),
                     .captions = {"Student"}};
    // Grows in step with the captions, one cell for each column, so that each maximum stands under
    // its own skill.
    TablePage::Row maximums{{"Out of"}};
    for (int skill = 0; skill < analysis.skillCount; ++skill) {
        const std::string& caption = analysis.skills[skill][question];
        // A skill without a question gets its slot number as a caption, such as Skill 3.
        report.captions.push_back(caption.empty() ? numbered("Skill ", skill + 1) : unescaped(caption));
        maximums.push_back({fullMarks[skill]});
    }
    report.captions.emplace_back("Total");
    maximums.push_back({std::to_string(fullTotal)});

    for (const Member& member : classOf(call, scope)) {
        const Marks marks = marksOf(call.db, analysis.id, member.student);
        // The reference holds only until the next row is added to the report, so this row is
        // completed first.
        TablePage::Row& row = report.rows.emplace_back(TablePage::Row{{member.name}});
        for (int skill = 0; skill < analysis.skillCount; ++skill)
            row.push_back(colouredCell(marks[skill], valueOf(fullMarks[skill])));
        row.push_back(colouredCell(std::to_string(analysis.total(marks)), fullTotal));
    }
    // The maximums go on top once the students are in. A class without students gets no such row,
    // and the report's rows stay empty.
    if (!report.rows.empty())
        report.rows.insert(report.rows.begin(), maximums);
    return report.reply();
}

Reply printClass(Call& call)
{
    // Gives the same page as reportOnClass, after checking that the teacher named by teacherid
    // belongs to the centre.
    requireCentre(call, teacherOf(call, "teacherid"), "centreid");
    return reportOnClass(call);
}

// The sample school.

struct SampleSkill {
    // The practice texts alternate between activity and answer, up to three pairs. They may be
    // left out, as the short tests do.
    std::string objective;
    int maximum;
    /// Activities and their answers in turn, escaped.
    std::array<std::string, 6> practice = {};
};

/// Adds an analysis of the group's subject and year, with marks for that group.
void addMarkedSample(Database& db, const Group& group, const std::string& title,
                     const std::vector<SampleSkill>& skills)
{
    // The id also varies the sample marks below. For student 3, id 1 and skill 1, the sum is 11 +
    // 6 + 6 = 23, cut to 20 twentieths, so a maximum of 4 gives 4. For skill 5 it is 11 + 6 + 1 -
    // 10 = 8, so a maximum of 5 gives 8 * 5 / 20 = 2.
    const Id id = addAnalysis(db, group.teacher.id, {group.teacher.centre, group.subject, group.year}, title);
    for (int slot = 1; const auto& [name, outOf, practice] : skills) {
        // Sorts the alternating pairs into the order of the columns, where activities B and C come
        // before answers B and C. That is why practice[4] stands ahead of practice[3].
        addSkill(db, id, slot,
                 {name, practice[0], std::to_string(outOf), practice[1], numbered("Q", slot), practice[2],
                  practice[4], practice[3], practice[5]});
        ++slot;
    }
    // In twentieths: some students are stronger than others, and every fifth question was a hard one.
    db.run(R"(INSERT INTO gap_marks
              SELECT analysis, student, skill,
                     min(20, 11 + student * 5 % 9 + (student * student + skill * (student + id)) % 7
                             - (skill % 5 = 0) * 10) * maximum / 20
              FROM gap_skills, enrolments WHERE analysis = ? AND subject = ? AND class = ?)",
           {id, group.subject, group.className});
}

void addSample(Database& db)
{
    const Group maths = sampleGroup(db, "MATHS", "10A");
    const Group colleagues = groupNamed(db, accountNamed(db, "teacher", "DEMO", "COLLEAGUE"), "MATHS", "10A");

    const std::pair<const char*, std::vector<SampleSkill>> shortTests[] = {
        {"NUMBER BASELINE", {{"Order decimals", 4}, {"Round to significant figures", 4}}},
        {"FRACTIONS", {{"Add mixed numbers", 4}, {"Divide by a fraction", 6}}},
        {"PERCENTAGES", {{"Find a percentage change", 4}, {"Work out compound interest", 6}}},
        {"RATIO AND PROPORTION", {{"Share in a ratio", 4}, {"Use inverse proportion", 5}}},
        {"ANGLES", {{"Use angles in parallel lines", 5}, {"Find the angles of a polygon", 5}}},
        {"AREA AND VOLUME", {{"Find the area of a sector", 4}, {"Find the volume of a prism", 6}}},
        {"PROBABILITY", {{"Complete a tree diagram", 6}, {"Use relative frequency", 4}}},
        {"STATISTICS", {{"Estimate a grouped mean", 5}, {"Draw a box plot", 5}}},
        {"TRIGONOMETRY", {{"Find a missing side", 4}, {"Find a missing angle", 4}}},
    };
    // Every third test goes to the colleague: PERCENTAGES, AREA AND VOLUME and TRIGONOMETRY. Their
    // marks still come from the same class, since enrolments are matched by subject and class.
    for (int count = 0; const auto& [title, skills] : shortTests)
        addMarkedSample(db, ++count % 3 == 0 ? colleagues : maths, title, skills);

    // Twelve skills spill over onto a second page of the grid. Added after the short tests, this
    // analysis comes above them in the list.
    addMarkedSample(
        db, maths, "ALGEBRA END OF TERM TEST",
        {{"Collect like terms",
          4,
          {"Simplify 7a - 2b - 3a", "4a - 2b", "Simplify 5x² - x - 2x²", "3x² - x", "Simplify 9pq - 4qp",
           "5pq"}},
         {"Expand a single bracket", 4, {"Expand 3(2x - 5)", "6x - 15", "Expand x(x - 4)", "x² - 4x"}},
         {"Factorise into one bracket", 4, {"Factorise 12x - 18", "6(2x - 3)"}},
         {"Solve a linear equation", 5, {"Solve 5x - 3 = 22", "x = 5"}},
         {"Solve simultaneous equations", 6, {"Solve 3x - y = 7 and x - y = 1", "x = 3 and y = 2"}},
         {"Substitute into a formula", 4, {"Find 2a² - b when a = 3 and b = 4", "14"}},
         {"Find the nth term of a sequence", 4, {"Find the nth term of 2 5 8 11", "3n - 1"}},
         {"Solve an inequality", 4, {"Solve 4x - 1 < 11", "x < 3"}},
         {"Expand two brackets", 5, {"Expand (x %2B 3)(x - 5)", "x² - 2x - 15"}},
         {"Factorise a quadratic", 6, {"Factorise x² - x - 12", "(x - 4)(x %2B 3)"}},
         {"Change the subject of a formula", 4, {"Make t the subject of v = u - at", "t = (u - v) / a"}},
         {"Find the gradient of a line", 4, {"Find the gradient of 2y = 6x - 1", "3"}}});
    addMarkedSample(
        db, sampleGroup(db, "PHYSICS", "11B"), "FORCES AND MOTION",
        {{"Calculate speed", 4, {"A car goes 150 m in 6 s. Find its speed", "25 m/s"}},
         {"Read a velocity-time graph", 6, {"What does the area under the line show?", "Distance"}},
         {"Find a resultant force", 4, {"12 N acts left and 5 N right. Find the resultant", "7 N left"}},
         {"Use F = ma", 6, {"What force gives 4 kg an acceleration of 3 m/s²?", "12 N"}}});
}

} // namespace

Feature gapAnalysesFeature()
{
    // The two class reports are fetched with GET and answer with a table page, while the other
    // scripts answer with a list or a plain done.
    return {
        .scripts = {{"gapget3.php", listAnalyses},
                    {"gapanalysisdelete.php", deleteAnalysis},
                    {"gapload3.php", loadAnalysis},
                    {"gapsave3.php", saveAnalysis},
                    {"gapoverview3.php", loadGrid},
                    {"gapoverviewsave.php", saveGrid},
                    {"gaploadreport2.php", reportOnStudent},
                    {"gapwebview.php", reportOnClass, Method::get},
                    {"test2.php", printClass, Method::get}},
        .addSample = addSample,
    };
}

} // namespace school
