#pragma once

#include "localservice/Server.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <condition_variable>
#include <functional>
#include <optional>
#include <set>

using school::Variables;

/// The local service on a fresh sample school, over real HTTP. It records every request, and a test can
/// script a path's answer in place of the real one.
class TestService {
public:
    TestService();
    ~TestService();

    QUrl address() const;
    QString folder() const { return m_folder.path(); }
    school::School& school() { return *m_school; }
    /// What a student of the sample school's MATHS 10A does on their own device.
    void mathsStudent(const char* command, const char* user, Variables options = {});
    /// Stops serving, as a stopped service would, and serves the same stored school again at a new address.
    void restart();

    // From now on the path is answered so, and the school hears nothing of it.
    void answerWith(const std::string& path, school::Reply reply);
    void answerStatus(const std::string& path, const std::string& success);
    void answerList(const std::string& path, const QStringList& items);
    void fail(const std::string& path) { answerWith(path, school::Reply::error(500)); }
    /// From now on the school's own answer to the path is passed through `how` on its way back.
    void alter(const std::string& path, std::function<school::Reply(school::Reply)> how);
    /// Keeps the path's replies back until restore().
    void hold(const std::string& path);
    /// Lets the school answer the path again, at once, and returns once the replies that it held have left,
    /// so that what is scripted or held next is for later requests only.
    void restore(const std::string& path);

    std::vector<school::HttpRequest> requests(const std::string& path) const;
    /// Every request so far, in the order of arrival.
    std::vector<school::HttpRequest> requests() const;
    int count(const std::string& path) const { return int(requests(path).size()); }
    /// How many answers so far have refused: with an HTTP status of failure, or with the status "false".
    int refusals() const;
    /// The variables of the path's latest request; none when there was no request.
    Variables last(const std::string& path) const;

    /// Calls a script directly, unrecorded. Gives `success`, or the items of `var1`.
    std::string status(const std::string& script, const Variables& variables);
    QStringList list(const std::string& script, const Variables& variables);
    /// Runs a statement on the school's database, and gives its rows.
    school::Database::Rows sql(const char* statement, const school::Database::Parameters& parameters = {});
    /// The id of an account of the sample school.
    std::string idOf(const std::string& userId);

private:
    school::Reply answer(const school::HttpRequest& request);
    /// Lets every held reply go, so that the server can stop, and waits until they have left.
    void releaseAll();
    Variables call(const std::string& script, const Variables& variables);

    QTemporaryDir m_folder;
    std::optional<school::School> m_school;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::condition_variable m_left;
    std::vector<school::HttpRequest> m_requests;
    int m_refusals = 0;
    std::map<std::string, school::Reply> m_scripted;
    std::map<std::string, std::function<school::Reply(school::Reply)>> m_alterations;
    std::set<std::string> m_held;
    /// The path of each reply that is held, or let go but not yet gone.
    std::multiset<std::string> m_waiting;

    std::optional<school::Server> m_server;
};
