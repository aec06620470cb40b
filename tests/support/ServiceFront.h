#pragma once

#include <QUrl>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class TestService;
struct Certificate;

/// A web server in front of the test service, as a school's would be: it keeps each connection open for
/// requests to come, over TLS with that certificate or in the clear, and passes each request on to the
/// service, which answers every one on a connection of its own. It can be made to write bytes past a path's
/// answer, in the same write as the answer's body, as a broken script or proxy would.
class ServiceFront {
public:
    ServiceFront(const TestService& service, const Certificate* tls);
    ~ServiceFront();
    ServiceFront(const ServiceFront&) = delete;
    ServiceFront& operator=(const ServiceFront&) = delete;

    QUrl address() const;
    /// From now on the path's answers are followed by those bytes.
    void leaveAfter(const std::string& path, const std::string& leftover);

private:
    const QUrl m_service;
    const bool m_isTls;
    std::unique_ptr<httplib::Server> m_http;
    int m_port = 0;
    std::mutex m_mutex;
    std::string m_leftPath;
    std::string m_leftover;
    std::jthread m_listener;
};
