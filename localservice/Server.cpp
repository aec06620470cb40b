#include "localservice/Server.h"

#include <httplib.h>

#include <optional>

namespace school {
namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr std::size_t largestBody = 8 * 1024 * 1024;

bool isLocal(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    const std::string name = host.substr(0, host.find(':'));
    // A browser says where a request comes from: in Origin, and also for a picture or a frame in
    // Sec-Fetch-Site, which is "none" for a page that it was told to open. The app's own requests carry
    // neither.
    const std::string site = request.get_header_value("Sec-Fetch-Site");
    return (name == loopback || name == "localhost") && !request.has_header("Origin") &&
           (site.empty() || site == "none" || site == "same-origin");
}

HttpRequest describe(Method method, const httplib::Request& request, std::string body = {})
{
    const auto question = request.target.find('?');
    return {.method = method,
            .path = request.path.substr(1),
            .query = question == std::string::npos ? "" : request.target.substr(question + 1),
            .body = std::move(body),
            .isUpload = request.get_header_value("Content-Type") == "application/octet-stream"};
}

void send(const Reply& reply, httplib::Response& response)
{
    response.status = reply.httpStatus;
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    // No page of the service is shown inside another.
    response.set_header("X-Frame-Options", "DENY");
    response.set_header("Content-Security-Policy", "frame-ancestors 'none'");
    response.set_content(reply.body, reply.contentType);
}

/// A body as it arrives, kept only while it fits.
struct Body {
    std::string bytes;
    bool isWhole = false;
    bool isTooLarge = false;
};

Body readBody(const httplib::ContentReader& read)
{
    Body body;
    std::size_t size = 0;
    body.isWhole = read([&](const char* bytes, std::size_t count) {
        // Too large a body is still read to its end, or its sender would never hear why it failed.
        size += count;
        if (size <= largestBody)
            body.bytes.append(bytes, count);
        return true;
    });
    body.isTooLarge = size > largestBody;
    if (body.isTooLarge)
        body.bytes = {};
    return body;
}

/// Every method that may carry a body comes here, so that none is read beyond the limit.
Reply answerWithBody(const Server::Handler& handler, std::optional<Method> method,
                     const httplib::Request& request, const httplib::ContentReader& read)
{
    if (request.is_multipart_form_data())
        return Reply::error(415);

    Body body = readBody(read);
    if (body.isTooLarge)
        return Reply::error(413);
    if (!isLocal(request))
        return Reply::error(403);
    if (!body.isWhole)
        return Reply::error(400);
    // As for a path that is not served with that method.
    return method ? handler(describe(*method, request, std::move(body.bytes))) : Reply::error(404);
}

} // namespace

Server::Server(int port, Handler handler) : m_http(std::make_unique<httplib::Server>())
{
    m_http->set_tcp_nodelay(true);
    // An idle connection would hold one of the few worker threads, and delay stopping.
    m_http->set_keep_alive_max_count(1);
    m_http->set_keep_alive_timeout(1);
    // The library's default lets two services share a port.
    m_http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    m_http->Get("/.*", [handler](const httplib::Request& request, httplib::Response& response) {
        send(isLocal(request) ? handler(describe(Method::get, request)) : Reply::error(403), response);
    });
    const auto withBody = [handler](std::optional<Method> method) {
        return [handler, method](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
            send(answerWithBody(handler, method, request, read), response);
        };
    };
    // The library itself would read a body of this method whole, before any handler: it is refused unread.
    m_http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "PRI")
            return httplib::Server::HandlerResponse::Unhandled;
        send(Reply::error(405), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    m_http->Post("/.*", withBody(Method::post));
    m_http->Put("/.*", withBody(std::nullopt));
    m_http->Patch("/.*", withBody(std::nullopt));
    m_http->Delete("/.*", withBody(std::nullopt));

    m_port = port == 0                              ? m_http->bind_to_any_port(loopback)
             : m_http->bind_to_port(loopback, port) ? port
                                                    : -1;
    if (m_port < 0)
        throw std::runtime_error("Port " + std::to_string(port) +
                                 " is taken: is the local service running already?");

    m_listener = std::jthread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running())
        std::this_thread::yield();
}

Server::~Server()
{
    m_http->stop();
}

std::string Server::baseAddress() const
{
    return std::string("http://") + loopback + ':' + std::to_string(m_port) + '/';
}

} // namespace school
