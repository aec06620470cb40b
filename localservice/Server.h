#pragma once

#include "localservice/School.h"

#include <thread>

namespace httplib {
class Server;
}

namespace school {

/// Serves HTTP on 127.0.0.1 from its construction to its destruction. The protocol has no login token, so
/// it turns away whatever a web page could have sent: a foreign Host, any Origin, or what the browser marks
/// as sent by another site; and no page may be shown inside another. A body over 8 MB is refused, whatever
/// the method, and never held whole.
class Server {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const HttpRequest&)>;

    /// Port 0 is any free one. Throws when the port is taken.
    Server(int port, Handler handler);
    ~Server();

    std::string baseAddress() const;

private:
    std::unique_ptr<httplib::Server> m_http;
    int m_port;
    std::jthread m_listener;
};

} // namespace school
