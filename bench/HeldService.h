#pragma once

#include "localservice/Server.h"

#include <condition_variable>
#include <mutex>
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
    /// Lets every reply go, and returns once those that were waiting have left the gate.
    void open();
    /// Lets the replies that are waiting go, and returns once they have left the gate; keeps back those that
    /// come later.
    void releaseWaiting();
    /// The replies in the gate: held, or let go but not yet gone.
    int waiting() const;

    /// Every request but the polls, in order.
    std::vector<school::HttpRequest> requests() const;
    void forgetRequests();

private:
    school::Reply answer(const school::HttpRequest& request);
    /// Lets the replies in the gate go, and waits until they have left it.
    void letGo(std::unique_lock<std::mutex>& lock);

    school::School m_school;
    std::set<std::string> m_polled;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_left;
    bool m_isShut = false;
    long m_releases = 0;
    /// For each reply in the gate, how many releases came before it: it waits for the next.
    std::multiset<long> m_waiting;
    std::vector<school::HttpRequest> m_requests;

    school::Server m_server;
};

/// Adds students to the sample school until it has that many, spread over the year groups and their classes,
/// each with grades, targets, triumphs and a tutor record, so that what grows with a school grows here too.
void makeSchool(school::School& school, int students);
