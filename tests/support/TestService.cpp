/*
 * Runs the school behind a real HTTP server and lets a test steer the answers path by path.
 * Requests arrive on the server's threads in answer(), which records them, waits while the path is
 * held, then picks a scripted reply or asks the school. The test's thread changes the scripts,
 * alterations and holds under the same mutex. Two condition variables link the sides: one tells
 * held threads to look again, the other tells the test that they have left.
 */
#include "support/TestService.h"

#include "service/Form.h"

using namespace school;

TestService::TestService()
{
    // With nothing running yet, this only creates the school and the server. The sample is filled
    // in here and not in restart(), which has to keep what is stored.
    restart();
    m_school->fillWithSample();
}

TestService::~TestService()
{
    releaseAll();
}

void TestService::releaseAll()
{
    std::unique_lock lock(m_mutex);
    m_held.clear();
    m_released.notify_all();
    // Waiting gives up the mutex, which the held threads need in order to leave.
    m_left.wait(lock, [&] { return m_waiting.empty(); });
}

void TestService::restart()
{
    releaseAll();
    // The server goes before the school, because its threads call into the school.
    m_server.reset();
    m_school.reset();
    m_school.emplace(m_folder.path().toStdString(), std::chrono::milliseconds(0));
    m_server.emplace(0, std::bind_front(&TestService::answer, this));
}

QUrl TestService::address() const
{
    return QUrl(QString::fromStdString(m_server->baseAddress()));
}

void TestService::answerWith(const std::string& path, Reply reply)
{
    const std::scoped_lock lock(m_mutex);
    m_scripted[path] = std::move(reply);
}

void TestService::alter(const std::string& path, std::function<Reply(Reply)> how)
{
    const std::scoped_lock lock(m_mutex);
    m_alterations[path] = std::move(how);
}

void TestService::answerStatus(const std::string& path, const std::string& success)
{
    answerWith(path, Reply::status(success));
}

void TestService::answerList(const std::string& path, const QStringList& items)
{
    answerWith(path, Reply::list(List().add(items.join(',').toStdString())));
}

void TestService::hold(const std::string& path)
{
    const std::scoped_lock lock(m_mutex);
    m_held.insert(path);
}

void TestService::restore(const std::string& path)
{
    std::unique_lock lock(m_mutex);
    m_scripted.erase(path);
    m_alterations.erase(path);
    m_held.erase(path);
    m_released.notify_all();
    // Only this path's replies are waited for; those of other held paths stay where they are.
    m_left.wait(lock, [&] { return !m_waiting.contains(path); });
}

std::vector<HttpRequest> TestService::requests(const std::string& path) const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<HttpRequest> matching;
    std::ranges::copy_if(m_requests, std::back_inserter(matching),
                         [&](const auto& each) { return each.path == path; });
    return matching;
}

std::vector<HttpRequest> TestService::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

int TestService::refusals() const
{
    const std::scoped_lock lock(m_mutex);
    return m_refusals;
}

Variables TestService::last(const std::string& path) const
{
    const auto all = requests(path);
    return all.empty() ? Variables() : all.back().variables();
}

std::string TestService::status(const std::string& script, const Variables& variables)
{
    // Throws if the reply has no "success".
    return call(script, variables).at("success");
}

QStringList TestService::list(const std::string& script, const Variables& variables)
{
    // An empty var1 gives a list of one empty string, not an empty list.
    return QString::fromStdString(call(script, variables).at("var1")).split(',');
}

Database::Rows TestService::sql(const char* statement, const Database::Parameters& parameters)
{
    Database::Rows rows;
    m_school->withDatabase([&](Database& db) { rows = db.rows(statement, parameters); });
    return rows;
}

std::string TestService::idOf(const std::string& userId)
{
    return sql("SELECT id FROM accounts WHERE centre = 'DEMO' AND name = ?", {userId}).at(0).at(0);
}

Reply TestService::answer(const HttpRequest& request)
{
    std::unique_lock lock(m_mutex);
    // Recorded before any wait, so a test can count a request that is still held.
    m_requests.push_back(request);
    if (m_held.contains(request.path)) {
        // Until its thread has run, a reply that is let go is still here, and a hold would keep it again.
        const auto waiting = m_waiting.insert(request.path);
        m_released.wait(lock, [&] { return !m_held.contains(request.path); });
        // Erases this one entry by its iterator; erasing by path would drop every waiting reply
        // for it.
        m_waiting.erase(waiting);
        m_left.notify_all();
    }
    // The mutex stays locked from the end of the wait to this choice, so restore() cannot return
    // in between and a script set after it cannot reach a released reply. A script also wins over
    // an alteration.
    if (const auto scripted = m_scripted.find(request.path); scripted != m_scripted.end())
        return scripted->second;
    const auto alteration = m_alterations.find(request.path);
    // Copied, since the stored function may be replaced or erased once the mutex is free.
    const auto how = alteration != m_alterations.end() ? alteration->second : nullptr;

    // The school and the alteration run unlocked, so other requests can be recorded meanwhile and
    // the alteration may itself use this object.
    lock.unlock();
    Reply reply = how ? how(m_school->answer(request)) : m_school->answer(request);
    // Scripted replies have already returned above, so the count covers the school's own answers,
    // after any alteration.
    if (reply.httpStatus >= 400 || reply.body == Reply::status("false").body) {
        const std::scoped_lock counting(m_mutex);
        ++m_refusals;
    }
    return reply;
}

Variables TestService::call(const std::string& script, const Variables& variables)
{
    Form form;
    for (const auto& [name, value] : variables)
        form.add(QString::fromStdString(name), QString::fromStdString(value));
    return decodeForm(
        m_school->answer({.method = Method::post, .path = script, .body = form.encode().toStdString()}).body);
}

void TestService::mathsStudent(const char* command, const char* user, Variables options)
{
    // Inserting keeps entries that exist, so an option passed by the caller wins over these
    // defaults.
    options.insert(
        {{"centre", "DEMO"}, {"user", user}, {"teacher", "TEACHER"}, {"subject", "MATHS"}, {"class", "10A"}});
    school().runStudentCommand(command, options);
}
