/*
 * Lists the students of a class, takes them out of it or puts them in, and invents the sample
 * school's students. Classes are kept as enrolments, which tie a student to a subject and class
 * and which the grades refer to. The handlers check the centre, or that the student is in the
 * class, before they change an enrolment. SampleStudents draws names, details and grades from one
 * random sequence, so the order of its calls decides what each student gets.
 */
#include "localservice/Feature.h"
#include "localservice/Roster.h"

#include <algorithm>
#include <array>
#include <random>

namespace school {
namespace {

constexpr int pageSize = 32;

Reply listStudents(Call& call)
{
    const Group group = groupOf(call);
    requireCentre(call, group.teacher);

    Database::Rows students;
    // The id is stored as text because a row holds strings. The reply gives the names on the page,
    // then the size of the whole class, then the ids in the same order as the names.
    for (const Member& member : roster(call.db, group))
        students.push_back({member.name, std::to_string(member.student)});
    const auto shown = pick(students, call.numbers("studentnumber", pageSize), 2);
    return Reply::list(List().addColumn(shown, 0).add(std::ssize(students)).addColumn(shown, 1));
}

Reply removeMarked(Call& call)
{
    const std::string& subject = call.text("subject");
    const std::string& className = call.text("classname");
    for (int row = 1; row <= pageSize; ++row) {
        const std::string idName = numbered("studentid", row);
        // The mark is read before the row is tested for being empty, so it has to be 0 or 1 on
        // blank rows too.
        const bool isMarked = call.number(numbered("highlight", row), 0, 1) == 1;
        if (call.text(idName).empty() || !isMarked)
            continue;
        // Clearing the class keeps the enrolment, and with it the grades that refer to it. Naming
        // the class in the condition means that a student who has moved elsewhere matches no row
        // and is refused.
        const int removed =
            call.db.run("UPDATE enrolments SET class = NULL WHERE student = ? AND subject = ? AND class = ?",
                        {call.number(idName), subject, className});
        require(removed == 1, "that student is not in the class");
    }
    return Reply::done();
}

Reply addStudent(Call& call)
{
    const Account student = studentOf(call);
    requireCentre(call, student, "centreid");
    require(call.text("username") == student.name, "that is another student");
    // The comparison is left to SQL, where the cast turns the text "10" into a number before it
    // meets the stored year. It yields 1 or 0.
    require(call.db.number("SELECT year = CAST(? AS INTEGER) FROM students WHERE id = ?",
                           {call.text("yearselected"), student.id}) == 1,
            "the student is in another year");
    // The class may be blank here, while the subject must be filled in. joinGroup insists on both.
    enrol(call.db, student.id, call.filledItem("subject"), call.item("classname"));
    return Reply::done();
}

void joinGroup(Call& call)
{
    enrol(call.db, commandingStudent(call).id, call.filledItem("subject"), call.filledItem("class"));
}

/// Invents the sample school's students and their grades, the same ones every time.
class SampleStudents {
public:
    // The generator keeps its default seed, which is what makes the students the same in each run.
    // One more draw anywhere changes all those that follow.
    explicit SampleStudents(Database& db) : m_db(db) {}

    struct Student {
        Id id;
        int year;
        /// Where the student stood on the grade scale at the start of year 7.
        double start;
    };

    std::vector<Student> add(int count, int year)
    {
        std::vector<Student> students;
        while (std::ssize(students) < count)
            students.push_back(add(year));
        return students;
    }

    /// Enrols the student, with grades for every year so far; the present one is four terms old.
    void teach(const Student& student, const std::string& subject, const std::string& className)
    {
        const Id enrolment = enrol(m_db, student.id, subject, className);
        // Shifts the starting level by -0.8 to 0.8, once per subject, so a student is better at
        // some subjects than at others.
        const double talent = student.start + (below(9) - 4) / 5.0;
        for (int year = 7; year <= student.year; ++year) {
            // Progress is 0.75 a year and 0.12 a term. With a talent of 4, term 4 of year 8 gives
            // 4 + 0.75 + 0.48 = 5.23, which gradeText turns into "5C".
            const auto expected = [&](int term) { return talent + (year - 7) * 0.75 + term * 0.12; };
            Database::Parameters row{enrolment, year};
            for (int term = 1; term <= 6; ++term) {
                // Terms 5 and 6 of the present year stay blank, but a value is still pushed for
                // them because the INSERT needs all nine. Past terms stray from the expected level
                // by up to 0.625 either way.
                const bool isPast = year < student.year || term <= 4;
                row.push_back(isPast ? gradeText(expected(term) + (below(11) - 5) / 8.0, year) : "");
            }
            // The target is the level expected in term 4 without the random part, so real grades
            // fall on both sides of it.
            row.push_back(gradeText(expected(4), year));
            m_db.run("INSERT INTO grades VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
        }
    }

private:
    Student add(int year)
    {
        constexpr std::array surnames{"ADAMS",   "AHMED",    "BAKER",  "BEGUM",   "BROWN",    "CAMPBELL",
                                      "CHEN",    "CLARKE",   "DAVIES", "EDWARDS", "EVANS",    "FOSTER",
                                      "GILL",    "GREEN",    "HALL",   "HUGHES",  "HUSSAIN",  "IQBAL",
                                      "JONES",   "KAUR",     "KHAN",   "LEWIS",   "MENSAH",   "MORGAN",
                                      "MURPHY",  "NOVAK",    "OKAFOR", "OWEN",    "PATEL",    "QUINN",
                                      "ROBERTS", "SHAH",     "SINGH",  "SMITH",   "TAYLOR",   "THOMPSON",
                                      "WALKER",  "WILLIAMS", "WRIGHT", "YOUNG",   "ZIELINSKI"};
        constexpr std::string_view initials = "KZLWJMRAPESTBOIDHC";

        // The two lengths have no common factor, so no name comes twice.
        const std::string name =
            surnames[m_count * 7 % surnames.size()] + std::string(1, initials[m_count % initials.size()]);
        // With 41 surnames and 18 initials there are 738 different names, far more than the 188
        // students added below. Changing either list can bring in a common factor and so repeats.
        ++m_count;
        // Starting levels run from 3.6 to 5.5, or "3B" to "5B" as ks2 grades.
        const double start = 3.6 + below(20) / 10.0;
        const Id id = m_db.insert(R"(INSERT INTO accounts (role, centre, name, password, email)
                                     VALUES ('student', 'DEMO', ?1, ?2, lower(?1) || '@demo.example'))",
                                  {name, std::to_string(1000 + below(9000))});
        // A braced list is worked out from left to right, so the random draws in it keep a fixed
        // order. Moving a column would give the students other details.
        m_db.run(
            "INSERT INTO students (id, year, lastlogin, ks2, gender, eal, sen, fsm, pp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, year, today(below(20)), gradeText(start, 7), 1 + below(2), oneIn(7), oneIn(8), oneIn(6),
             oneIn(4)});
        return {.id = id, .year = year, .start = start};
    }

    /// Levels such as "5B" up to year 9, and grades such as "B2" from then on.
    static std::string gradeText(double value, int year)
    {
        // Each whole level has three steps, and the limits keep the result between "3C" and "9C",
        // or between "G3" and "A*".
        const int thirds = std::clamp(int(value * 3), 9, 30);
        if (year <= 9)
            return {char('0' + std::min(thirds / 3, 9)), char('C' - thirds % 3)};
        // For 8.4 the steps are 25: 25 / 3 = 8 gives B and the remainder 1 gives 2, so "B2". The
        // top value 30 needs its own case, as the sum would land on the character before A.
        return thirds == 30 ? "A*" : std::string{char('A' + 9 - thirds / 3), char('3' - thirds % 3)};
    }

    // Yields 0 to limit - 1. The limit must be above zero, or the remainder is undefined.
    int below(int limit) { return int(m_random() % limit); }
    int oneIn(int chance) { return below(chance) == 0; }

    Database& m_db;
    std::minstd_rand m_random;
    std::size_t m_count = 0;
};

void addSample(Database& db)
{
    SampleStudents sample(db);
    const auto addClass = [&](int size, int year, const std::string& subject, const std::string& className) {
        const auto students = sample.add(size, year);
        for (const auto& student : students)
            sample.teach(student, subject, className);
        return students;
    };

    // This class must come first for ADAMSK, the name in the quiz command's sample line, to be in
    // it.
    auto tutees = addClass(32, 10, "MATHS", "10A");
    // The first 28 of the 32 also form the tutor group, so four students of 10A have no tutor
    // group and no subject but MATHS.
    tutees.resize(28);
    for (const auto& tutee : tutees) {
        // The tutor group is an enrolment like a subject, but enrol alone is used, so no grades
        // are made for it.
        enrol(db, tutee.id, "TUTOR", "10T");
        for (const char* subject : {"ENGLISH", "SCIENCE", "HISTORY", "FRENCH", "ART"})
            sample.teach(tutee, subject, "10X");
    }
    addClass(27, 10, "MATHS", "10B");
    addClass(24, 10, "MATHS", "10C");
    addClass(26, 8, "MATHS", "8C");
    // With 36 students this class is larger than pageSize and does not fit on one page of
    // listStudents.
    addClass(36, 11, "PHYSICS", "11B");
    addClass(22, 9, "COMPUTING", "9D");
    addClass(9, 13, "MATHS", "13F");
    sample.add(12, 7); // new to the school, and yet to join SCIENCE 7E
}

} // namespace

Feature registerFeature()
{
    return {
        .scripts = {{"studentnamebb.php", listStudents},
                    {"deletefromabove.php", removeMarked},
                    {"editsubjectsave2.php", addStudent}},
        .studentCommands = {{"join", "--centre DEMO --user NEWKID --subject MATHS --class 10A", joinGroup}},
        .addSample = addSample,
    };
}

} // namespace school
