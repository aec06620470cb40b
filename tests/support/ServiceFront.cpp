/*
 * Relays HTTP requests to the test service from a listener thread of its own. Each request is sent
 * on through a new client, and the service's status, body and content type are copied into the
 * reply. For one chosen path, extra bytes are written behind the body. The path and those bytes
 * are shared between the test's thread and the server's threads under one mutex.
 */
#include "support/ServiceFront.h"

#include "support/TestService.h"
#include "support/TlsPeers.h"

#include <httplib.h>

// The service's address is copied here, so a front made before TestService::restart() keeps
// sending to the old one.
ServiceFront::ServiceFront(const TestService& service, const Certificate* tls)
    : m_service(service.address()), m_isTls(tls),
      m_http(tls ? std::make_unique<httplib::SSLServer>(qPrintable(tls->file), qPrintable(tls->key))
                 : std::make_unique<httplib::Server>())
{
    // Connections stay open as long as the app keeps them, and each holds a thread of the server's own.
    m_http->set_keep_alive_max_count(1000);
    m_http->set_keep_alive_timeout(5);
    m_http->set_tcp_nodelay(true);

    const auto passOn = [this](const httplib::Request& request, httplib::Response& response) {
        httplib::Client school(m_service.host().toStdString(), m_service.port());
        httplib::Headers headers;
        for (const char* name : {"Content-Type", "User-Agent"}) {
            if (request.has_header(name))
                headers.emplace(name, request.get_header_value(name));
        }
        const httplib::Result answer = request.method == "GET"
                                           ? school.Get(request.target, headers)
                                           : school.Post(request.target, headers, request.body,
                                                         request.get_header_value("Content-Type"));
        // No answer at all, such as a refused connection, becomes a 502 for the app.
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        std::string leftover;
        {
            const std::scoped_lock lock(m_mutex);
            // The request's path starts with a slash and the stored one does not.
            if (request.path == '/' + m_leftPath)
                leftover = m_leftover;
        }
        const std::string type = answer->get_header_value("Content-Type");
        if (leftover.empty())
            return response.set_content(answer->body, type);
        // The body and what follows it go in one write, so over TLS in one record.
        response.set_content_provider(
            answer->body.size(), type,
            [whole = answer->body + leftover](std::size_t, std::size_t, httplib::DataSink& sink) {
                // The declared length covers the body alone: with a body of 10 bytes and 3 left
                // over, the header promises 10 and 13 are written.
                return sink.write(whole.data(), whole.size());
            });
    };
    m_http->Get("/.*", passOn);
    m_http->Post("/.*", passOn);

    // Binding before the thread starts makes the port known by the time address() can be called.
    m_port = m_http->bind_to_any_port("127.0.0.1");
    m_listener = std::jthread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running())
        std::this_thread::yield();
}

ServiceFront::~ServiceFront()
{
    // Makes listen_after_bind() return. The listener is the last member, so it is joined first,
    // while the server and the mutex still exist.
    m_http->stop();
}

QUrl ServiceFront::address() const
{
    return QUrl(QString("%1://127.0.0.1:%2/").arg(m_isTls ? "https" : "http").arg(m_port));
}

void ServiceFront::leaveAfter(const std::string& path, const std::string& leftover)
{
    const std::scoped_lock lock(m_mutex);
    m_leftPath = path;
    m_leftover = leftover;
}
