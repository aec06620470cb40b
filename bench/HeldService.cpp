/*
 * Serves a sample school over HTTP and can keep finished replies back until it is told to let them
 * go. Requests run through answer(), which works out the reply and then waits in the gate, while
 * another thread steers the gate with shut(), open() and releaseWaiting(). One mutex guards the
 * gate, its release counter and the request log. Two conditions carry the news: m_changed to the
 * replies that wait, m_left back to the caller of letGo().
 */
#include "HeldService.h"

using namespace school;

HeldService::HeldService(const std::filesystem::path& folder, int students, std::chrono::milliseconds pollHold)
    : m_school(folder, pollHold), m_server(0, std::bind_front(&HeldService::answer, this))
{
    makeSchool(m_school, students);
    // The set is filled without the mutex and only read afterwards, so answer() can look into it
    // unlocked.
    for (const Feature& feature : allFeatures()) {
        for (const Script& script : feature.scripts) {
            if (script.isPolled)
                m_polled.insert(std::string(script.path));
        }
    }
}

HeldService::~HeldService()
{
    // A thread held in answer() has to leave its wait while the mutex and the conditions still
    // exist, and members are destroyed only after this body.
    open();
}

void HeldService::shut()
{
    const std::scoped_lock lock(m_mutex);
    m_isShut = true;
}

void HeldService::open()
{
    std::unique_lock lock(m_mutex);
    m_isShut = false;
    letGo(lock);
}

void HeldService::releaseWaiting()
{
    std::unique_lock lock(m_mutex);
    letGo(lock);
}

void HeldService::letGo(std::unique_lock<std::mutex>& lock)
{
    // Until its thread has run, a reply that is let go is still in the gate, and a shut gate would keep it.
    const long release = ++m_releases;
    m_changed.notify_all();
    // If two replies wait with ticket 0, the first release is number 1 and this waits until both
    // have gone. A reply that comes meanwhile takes ticket 1, so it cannot prolong the wait. The
    // wait gives up the mutex, which the leaving replies need.
    m_left.wait(lock, [&] { return m_waiting.empty() || *m_waiting.begin() >= release; });
}

int HeldService::waiting() const
{
    const std::scoped_lock lock(m_mutex);
    return int(m_waiting.size());
}

std::vector<HttpRequest> HeldService::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void HeldService::forgetRequests()
{
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
}

Reply HeldService::answer(const HttpRequest& request)
{
    if (m_polled.contains(request.path))
        return m_school.answer(request);

    // Worked out before the mutex is taken, so that a slow answer holds up neither other requests
    // nor the gate's callers. The log is therefore in the order in which replies reach the gate.
    Reply reply = m_school.answer(request);
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    const long ticket = m_releases;
    const auto inGate = m_waiting.insert(ticket);
    m_changed.wait(lock, [&] { return !m_isShut || m_releases > ticket; });
    // Erased by iterator, since replies can share a ticket and erasing by value would remove them
    // all.
    m_waiting.erase(inGate);
    m_left.notify_all();
    return reply;
}

void makeSchool(School& school, int students)
{
    school.fillWithSample();
    school.withDatabase([students](Database& db) {
        const auto have = *db.number("SELECT count(*) FROM students");
        // Names such as "PUPIL00042" come after the sample's own in every list.
        db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)
                  INSERT INTO accounts (role, centre, name, password, email)
                  SELECT 'student', 'DEMO', printf('PUPIL%05d', i), printf('%04d', 1000 + i * 7 % 9000),
                         printf('pupil%05d@demo.example', i)
                  FROM n)",
               {std::int64_t(students - have)});
        // The ids come from the accounts just added. Id 45 gives year 7 + 45 % 7 = 10.
        db.run(R"(INSERT INTO students (id, year, lastlogin, ks2, gender, eal, sen, fsm, pp)
                  SELECT id, 7 + id % 7, '2025-03-14', '4B', 1 + id % 2, id % 7 = 0, id % 8 = 0, id % 6 = 0,
                         id % 4 = 0
                  FROM accounts WHERE name LIKE 'PUPIL%')");
        // Eight classes in each year group, taught by others, and a tutor group of each.
        for (const char* subject : {"MATHS", "PHYSICS", "ENGLISH", "TUTOR"}) {
            // SQL counts characters from 1, hence 1 + id % 8: id 45 takes the sixth letter, class
            // "10U". As 7 and 8 share no factor, consecutive ids spread evenly over all 56 pairs
            // of year and letter.
            db.run(R"(INSERT INTO enrolments (student, subject, class)
                      SELECT id, ?1, printf('%d%s', year, substr('PQRSUVWX', 1 + id % 8, 1))
                      FROM students JOIN accounts USING (id) WHERE name LIKE 'PUPIL%')",
                   {std::string(subject)});
        }
        // Needs the enrolments above: one row for each, so four for each added student.
        db.run(R"(INSERT INTO grades (enrolment, year, term1, term2, term3, target)
                  SELECT enrolments.id, students.year, 'B1', 'B2', 'B3', 'A3'
                  FROM enrolments JOIN students ON students.id = enrolments.student
                  JOIN accounts ON accounts.id = students.id WHERE accounts.name LIKE 'PUPIL%')");
        db.run(R"(INSERT INTO targets (student, subject, dated, target)
                  SELECT id, 'MATHS', '2025-03-14', 'Show every step of the working' FROM accounts
                  WHERE name LIKE 'PUPIL%')");
        db.run(R"(INSERT INTO triumphs (student, dated, triumph)
                  SELECT id, '2025-03-14', 'Came first in the maths challenge' FROM accounts
                  WHERE name LIKE 'PUPIL%')");
        db.run(R"(INSERT INTO tutor_records (student, attendance, ambition)
                  SELECT id, '96', 'Engineer' FROM accounts WHERE name LIKE 'PUPIL%')");
    });
}
