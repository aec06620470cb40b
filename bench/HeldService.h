#pragma once

#include "localservice/Server.h"

#include <condition_variable>
#include <set>

/// The local service over real HTTP, with a gate: while it is shut, each reply but a poll's is worked out at
/// once and then kept back, so that the time the app takes over it can be told apart from the service's.
/// It records every request.
class HeldService {
public:
    /// A school of that many students, made afresh in the folder; a poll is held as the local service holds it.
    HeldService(const std::filesystem::path& folder, int students,
                std::chrono::milliseconds pollHold = std::chrono::milliseconds(250));
    ~HeldService();

    std::string address() const { return m_server.baseAddress(); }

    void shut();
    void open();
    /// Lets the replies that are waiting go, and keeps back those that come later.
    void releaseWaiting();
    int waiting() const;

    /// Every request but the polls, in order.
    std::vector<school::HttpRequest> requests() const;
    void forgetRequests();

private:
    school::Reply answer(const school::HttpRequest& request);

    school::School m_school;
    std::set<std::string> m_polled;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isShut = false;
    long m_releases = 0;
    int m_waiting = 0;
    std::vector<school::HttpRequest> m_requests;

    school::Server m_server;
};

/// Adds students to the sample school until it has that many, spread over the year groups and their classes,
/// each with grades, targets, triumphs and a tutor record, so that what grows with a school grows here too.
void makeSchool(school::School& school, int students);
