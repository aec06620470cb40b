#include "platform/Http.h"

#include "platform/GzipReader.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <memory>
#include <vector>

namespace {

bool isLoopback(const QString& host)
{
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// The most that the status lines, the headers and the trailers of a reply may hold together.
constexpr qsizetype largestHead = 64 * 1024;

/// What the fields of a head say of how its body comes, each field read once as its lines arrive.
class Framing {
public:
    /// Takes in a line of the head, without its end: its status line, then its fields, a field's value
    /// going on in each folded line that follows it.
    void read(QByteArrayView line)
    {
        if (!std::exchange(m_hasStatus, true))
            return;
        if (!m_field.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            m_field += ' ';
            m_field += line.trimmed();
            return;
        }
        readField();
        m_field = line.toByteArray();
    }

    /// Reads the last field, at the end of the head.
    void end()
    {
        readField();
        m_field.clear();
    }

    /// The length that the fields give, -1 for none, or nothing when one gives a length that is not decimal
    /// digits alone within 64 bits (the library reads "1e1" as 1), or two give different ones.
    std::optional<curl_off_t> length() const { return m_length; }
    /// The codings that the fields list, in lower case, less `identity`.
    const QByteArrayList& transfer() const { return m_transfer; }
    const QByteArrayList& content() const { return m_content; }

private:
    void readField()
    {
        const qsizetype colon = m_field.indexOf(':');
        if (colon < 0)
            return;
        const QByteArrayView name = QByteArrayView(m_field).first(colon);
        const QByteArrayView value = QByteArrayView(m_field).sliced(colon + 1).trimmed();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            readLength(value);
        else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            addCodings(m_transfer, value);
        else if (name.compare("Content-Encoding", Qt::CaseInsensitive) == 0)
            addCodings(m_content, value);
    }

    void readLength(QByteArrayView value)
    {
        if (!m_length)
            return;
        bool isNumber = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](char digit) {
            return digit >= '0' && digit <= '9';
        });
        const curl_off_t number = isNumber ? value.toLongLong(&isNumber) : -1;
        if (!isNumber || (*m_length >= 0 && number != *m_length))
            m_length.reset();
        else
            m_length = number;
    }

    static void addCodings(QByteArrayList& codings, QByteArrayView value)
    {
        for (const QByteArray& coding : value.toByteArray().split(',')) {
            if (const QByteArray word = coding.trimmed().toLower(); !word.isEmpty() && word != "identity")
                codings += word;
        }
    }

    bool m_hasStatus = false; // Whether the status line has come; the fields follow it.
    QByteArray m_field;       // The field under way, which a folded line may go on.
    std::optional<curl_off_t> m_length = -1;
    QByteArrayList m_transfer;
    QByteArrayList m_content;
};

class Sockets;

/// The TLS connection that a transfer reads through now, if any: the topmost, which the library alone tells
/// of. While a tunnel is being made through a proxy reached over TLS, it is the proxy's own.
SSL* tlsInUse(CURL* handle)
{
    curl_tlssessioninfo* tls = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &tls) != CURLE_OK || !tls ||
        tls->backend != CURLSSLBACKEND_OPENSSL)
        return nullptr;
    return static_cast<SSL*>(tls->internals);
}

/// What the layer knows of a TLS connection that the library has shown it. It is kept in the connection's
/// own ex_data, which OpenSSL frees with it: a new connection starts with none, whatever address it takes,
/// and every hold on a note is a weak one, which ends with the connection.
struct TlsNote {
    SSL* tls = nullptr; // Null once OpenSSL has freed it.
    /// A service's connection through a proxy reached over TLS has the proxy's beneath it.
    bool isThroughTlsProxy = false;
    std::weak_ptr<TlsNote> proxy;

    /// Whether the connection, or the proxy's beneath it, holds bytes that it has read and not yet given on.
    /// A proxy's connection that was never seen, or has ended, may hold anything.
    bool holdsUndelivered() const
    {
        if (!tls)
            return false;
        if (SSL_has_pending(tls) == 1)
            return true;
        if (!isThroughTlsProxy)
            return false;
        const std::shared_ptr<TlsNote> beneath = proxy.lock();
        return !beneath || !beneath->tls || SSL_has_pending(beneath->tls) == 1;
    }
};

/// The note that a TLS connection holds, as the shared owner that OpenSSL frees with it.
using TlsNoteHolder = std::shared_ptr<TlsNote>;

/// Called by OpenSSL for every TLS connection that it frees, the layer's or not.
void forgetTlsNote(void*, void* held, CRYPTO_EX_DATA*, int, long, void*)
{
    if (auto* holder = static_cast<TlsNoteHolder*>(held)) {
        (*holder)->tls = nullptr;
        delete holder;
    }
}

int tlsNoteIndex()
{
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &forgetTlsNote);
    return index;
}

/// The connection's note, made on first sight.
std::shared_ptr<TlsNote> noteOf(SSL* tls)
{
    if (const auto* holder = static_cast<const TlsNoteHolder*>(SSL_get_ex_data(tls, tlsNoteIndex())))
        return *holder;
    auto note = std::make_shared<TlsNote>(TlsNote{tls});
    auto* holder = new TlsNoteHolder(note);
    if (SSL_set_ex_data(tls, tlsNoteIndex(), holder) != 1)
        delete holder;
    return note;
}

/// One request and its reply, taken in as it arrives.
struct Exchange {
    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange()
    {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    QByteArray body;
    qsizetype bodySent = 0;
    qsizetype headSize = 0;
    Framing framing; // Of the head under way.
    bool hasHead = false;
    qsizetype brought = 0;  // What came after the head, as the library read it: chunk lines too.
    qsizetype received = 0; // What the library gave of the body, still compressed where it came so.
    std::unique_ptr<GzipReader> gzip;
    QByteArray reply;
    bool mayHaveArrived = false; // Whether a send of the request may have reached the service.
    // Through a proxy reached over TLS: the TLS connections that the transfer has read through since its last
    // send, the one in use and the one before it.
    bool isThroughTlsProxy = false;
    std::weak_ptr<TlsNote> tlsShown;
    std::weak_ptr<TlsNote> tlsShownBefore;
    Sockets* sockets = nullptr;
    Http::Completion completion;

    /// Whether the reply came whole: a success's head ended and, where it came compressed, its stream ended
    /// with its body. The library takes a reply cut inside its head for an empty one.
    bool isWhole() const { return hasHead && (!gzip || gzip->hasEnded()); }
};

/// Gives the body of the send under way, which starts it afresh.
size_t readBody(char* buffer, size_t size, size_t count, void* userdata)
{
    auto& exchange = *static_cast<Exchange*>(userdata);
    const auto length =
        std::min<qsizetype>(qsizetype(size * count), exchange.body.size() - exchange.bodySent);
    std::copy_n(exchange.body.constData() + exchange.bodySent, length, buffer);
    exchange.bodySent += length;
    return size_t(length);
}

int portOf(const sockaddr* address)
{
    return ntohs(address->sa_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6*>(address)->sin6_port
                                                : reinterpret_cast<const sockaddr_in*>(address)->sin_port);
}

/// The sockets of the library's connections, each from its opening to its close, and which of them no
/// transfer watches: the kept connections, and one that a request has just taken up again and not yet sent
/// on.
class Sockets {
public:
    static curl_socket_t open(void* userdata, curlsocktype, curl_sockaddr* address)
    {
        const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
        if (socket != CURL_SOCKET_BAD)
            static_cast<Sockets*>(userdata)->m_open[socket] = {QHostAddress(&address->addr),
                                                               portOf(&address->addr)};
        return socket;
    }

    static int close(void* userdata, curl_socket_t socket)
    {
        static_cast<Sockets*>(userdata)->m_open.erase(socket);
        return ::close(socket);
    }

    /// A transfer uses the socket.
    void watched(curl_socket_t socket)
    {
        if (const auto found = m_open.find(socket); found != m_open.end())
            found->second.isIdle = false;
    }

    /// No transfer uses the socket: it is a kept connection's, or about to close.
    void unwatched(curl_socket_t socket)
    {
        const auto found = m_open.find(socket);
        if (found == m_open.end())
            return;
        if (const int port = localPortOf(socket); port >= 0)
            found->second.localPort = port;
        found->second.isIdle = true;
    }

    /// The connection between these ends, about to be sent on for the first time, goes over that TLS.
    void noteTls(const QHostAddress& peer, int peerPort, int localPort, const std::shared_ptr<TlsNote>& tls)
    {
        for (auto& [socket, connection] : m_open) {
            if (connection.peerPort == peerPort && connection.peer == peer &&
                localPortOf(socket) == localPort)
                connection.tls = tls;
        }
    }

    /// Lets go of every idle connection that the service has ended or spoken on, and says whether the one
    /// between these ends is among those let go, so that nothing sent on it can arrive.
    bool letGoOfEnded(const QHostAddress& peer, int peerPort, int localPort)
    {
        bool isEnded = false;
        for (auto& [socket, connection] : m_open) {
            if (!connection.isIdle)
                continue;
            if (!connection.isLetGo && hasBeenSpokenOn(socket, connection)) {
                letGo(socket);
                connection.isLetGo = true;
            }
            isEnded = isEnded || (connection.isLetGo && connection.localPort == localPort &&
                                  connection.peerPort == peerPort && connection.peer == peer);
        }
        return isEnded;
    }

private:
    struct Connection {
        QHostAddress peer;
        int peerPort = 0;
        int localPort = -1;
        bool isIdle = false;
        bool isLetGo = false;
        std::weak_ptr<TlsNote> tls;
    };

    /// The socket's own port, or -1.
    static int localPortOf(curl_socket_t socket)
    {
        sockaddr_storage local{};
        socklen_t size = sizeof local;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) != 0)
            return -1;
        return portOf(reinterpret_cast<const sockaddr*>(&local));
    }

    /// Whether anything waits on an idle connection. Over HTTP/1.1 a service says nothing unasked but its
    /// end: a TLS close_notify, a FIN, a reset, a last answer such as 408. What a reply brought past its end
    /// waits there too, or, over TLS, where no look at the socket sees it: in the same record as the reply's
    /// end, which the TLS library holds, or through a proxy reached over TLS, in the proxy's record, which
    /// its TLS holds beneath. The library reads a body no further than its length.
    static bool hasBeenSpokenOn(curl_socket_t socket, const Connection& connection)
    {
        char byte = 0;
        if (recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return true;
        const std::shared_ptr<TlsNote> tls = connection.tls.lock();
        return tls && tls->holdsUndelivered();
    }

    /// Shuts the connection, so that nothing sent on it goes out, and takes in what waits on it: this
    /// library takes a connection with bytes waiting, a close_notify or a last answer, for alive, and one
    /// with none after the shutdown for ended, which it then closes without sending on it.
    static void letGo(curl_socket_t socket)
    {
        shutdown(socket, SHUT_RDWR);
        std::array<char, 16384> bytes{};
        for (int read = 0; read < 64; ++read) {
            const ssize_t got = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (got == 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)))
                break;
        }
    }

    std::map<curl_socket_t, Connection> m_open;
};

/// Through a proxy reached over TLS, notes the TLS connection that the transfer reads through now: the
/// library shows the proxy's while it makes a tunnel, after each byte of the proxy's answer, and the
/// service's from its handshake on. Asking from a callback is what the library's manual shows.
void seeTls(Exchange& exchange, const std::shared_ptr<TlsNote>& note)
{
    if (note != exchange.tlsShown.lock())
        exchange.tlsShownBefore = std::exchange(exchange.tlsShown, note);
}

/// Before the first send on a new connection, keeps its TLS connection with it, and with a service's through
/// a proxy reached over TLS, the proxy's: the one that the transfer read through before the service's since
/// the last send, which a retry leaves for another connection. A connection goes through the proxy when the
/// proxy has answered the transfer's CONNECT; one to a host that `no_proxy` names goes straight.
void noteTls(Exchange& exchange, const QHostAddress& peer, int peerPort, int localPort)
{
    SSL* tls = tlsInUse(exchange.handle);
    if (!tls)
        return;
    const std::shared_ptr<TlsNote> note = noteOf(tls);
    long tunnelAnswer = 0;
    curl_easy_getinfo(exchange.handle, CURLINFO_HTTP_CONNECTCODE, &tunnelAnswer);
    if (exchange.isThroughTlsProxy && tunnelAnswer != 0) {
        seeTls(exchange, note);
        note->isThroughTlsProxy = true;
        note->proxy = exchange.tlsShownBefore;
    }
    exchange.sockets->noteTls(peer, peerPort, localPort, note);
}

/// Lets a request go only while no send of it may have reached the service, which may have acted on it;
/// so the library's own retry, when a kept connection turns out dead, goes only where the service had
/// ended that one before the request went out. Before a send on a kept connection, every idle one that the
/// service has ended or on which anything waits, bytes that a reply brought past its end among it, is let
/// go of: the send then fails at once if it was one of them, with nothing sent, and the library's one
/// retry goes on a kept connection that is alive or on a new one. The library calls this once it has taken
/// the connection, before it watches the socket again or sends anything on it, and it retries a send that
/// fails on a kept connection before any of the answer came.
int beforeSend(void* userdata, char* peerAddress, char*, int peerPort, int localPort)
{
    auto& exchange = *static_cast<Exchange*>(userdata);
    if (exchange.mayHaveArrived)
        return CURL_PREREQFUNC_ABORT;
    exchange.bodySent = 0;
    long connections = 0;
    curl_easy_getinfo(exchange.handle, CURLINFO_NUM_CONNECTS, &connections);
    const QHostAddress peer{QString(peerAddress)};
    if (connections != 0)
        noteTls(exchange, peer, peerPort, localPort);
    exchange.tlsShown.reset();
    exchange.tlsShownBefore.reset();
    exchange.mayHaveArrived = connections != 0 || !exchange.sockets->letGoOfEnded(peer, peerPort, localPort);
    return CURL_PREREQFUNC_OK;
}

/// Refuses a head that passes its limit, or a line of it with a carriage return inside, which would hide
/// where its fields end. Reads each field once, as it comes. At the end of each head, goes on past an interim
/// answer, and gives up at once on an answer that is not a success, whose length is no plain number or passes
/// the limit, or that comes in a coding that was not asked for. Returning less than it was given ends the
/// transfer.
size_t takeHeader(char* line, size_t size, size_t count, void* userdata)
{
    auto& exchange = *static_cast<Exchange*>(userdata);
    const size_t length = size * count;
    exchange.headSize += qsizetype(length);
    QByteArrayView text(line, qsizetype(length));
    for (const char end : {'\n', '\r'})
        text = text.endsWith(end) ? text.chopped(1) : text;
    if (exchange.headSize > largestHead || text.contains('\r'))
        return 0;
    if (exchange.hasHead) // A trailer, or the end of the trailers.
        return length;
    Framing& framing = exchange.framing;
    if (!text.isEmpty()) {
        framing.read(text);
        return length;
    }
    framing.end();
    long status = 0;
    curl_easy_getinfo(exchange.handle, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 == 1 && status != 101) { // Interim: the real answer follows. 101 was never asked for.
        framing = {};
        return length;
    }
    // Only chunks frame a body, and only gzip was asked for.
    const std::optional<curl_off_t> announced = framing.length();
    const QByteArrayList& transfer = framing.transfer();
    const QByteArrayList& content = framing.content();
    const bool isGzip = content == QByteArrayList{"gzip"} || content == QByteArrayList{"x-gzip"};
    if (status / 100 != 2 || !announced || *announced > Http::largestReply ||
        !(transfer.isEmpty() || transfer == QByteArrayList{"chunked"}) || !(content.isEmpty() || isGzip))
        return 0;
    if (isGzip)
        exchange.gzip = std::make_unique<GzipReader>();
    exchange.hasHead = true;
    return length;
}

/// Counts what comes after the head as the library reads it, before it takes the chunks apart: the lines of
/// the chunks, their extensions too, it drops uncounted, however long. It shows each read here alone, among
/// all else that it tells when asked to tell all.
int watchTransfer(CURL*, curl_infotype type, char*, size_t size, void* userdata)
{
    if (type == CURLINFO_DATA_IN)
        static_cast<Exchange*>(userdata)->brought += qsizetype(size);
    return 0;
}

/// Ends the transfer once more has come after the head than the limit. The library calls it after each turn
/// of reading, whether or not the turn brought any of the body, and while a tunnel is made, after each byte
/// of the proxy's answer; there it notes a proxy's TLS connection.
int watchProgress(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto& exchange = *static_cast<Exchange*>(userdata);
    if (SSL* tls = exchange.isThroughTlsProxy ? tlsInUse(exchange.handle) : nullptr)
        seeTls(exchange, noteOf(tls));
    return exchange.brought > Http::largestReply;
}

/// Keeps the body, unpacked where it comes compressed: what came, chunk lines and all, what the body was as
/// sent and what it unpacks to are each held to the limit.
size_t takeReply(char* data, size_t size, size_t count, void* userdata)
{
    auto& exchange = *static_cast<Exchange*>(userdata);
    const QByteArrayView bytes(data, qsizetype(size * count));
    if (exchange.brought > Http::largestReply || bytes.size() > Http::largestReply - exchange.received)
        return 0;
    exchange.received += bytes.size();
    if (!exchange.gzip)
        exchange.reply.append(bytes);
    else if (!exchange.gzip->read(bytes, exchange.reply, Http::largestReply))
        return 0;
    return size_t(bytes.size());
}

/// The proxy that the environment names for HTTPS. `http_proxy` counts too, as it always has for this app.
QByteArray environmentProxy()
{
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "http_proxy"}) {
        if (const QByteArray proxy = qgetenv(name); !proxy.isEmpty())
            return proxy;
    }
    return {};
}

} // namespace

/// The library's transfers, driven by the event loop: a notifier for each socket that it watches and one
/// timer for its time-outs.
class Http::Transfers {
public:
    explicit Transfers(Http& http) : m_http(http)
    {
        static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        Q_UNUSED(isReady);

        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Transfers::watchSocket);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Transfers::setTimer);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, Http::keptConnections);

        // Connections are kept by the multi handle; TLS sessions, to resume on a new connection, are
        // shared here.
        m_share = curl_share_init();
        curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);

        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_http, [this] { act(CURL_SOCKET_TIMEOUT, 0); });

        const QString application = QCoreApplication::applicationName();
        const QString version = QCoreApplication::applicationVersion();
        m_userAgent = (version.isEmpty() ? application : application + '/' + version).toUtf8();
    }

    ~Transfers()
    {
        for (const auto& [handle, exchange] : m_exchanges)
            curl_multi_remove_handle(m_multi, handle);
        m_exchanges.clear();
        curl_multi_cleanup(m_multi);
        curl_share_cleanup(m_share);
    }

    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    /// Whether the request could be set out; when not, it has been dropped.
    bool start(const QUrl& address, const QByteArray& contentType, const std::optional<QByteArray>& body,
               Completion completion)
    {
        auto exchange = std::make_unique<Exchange>();
        exchange->completion = std::move(completion);
        exchange->sockets = &m_sockets;
        if (!exchange->handle || !configure(*exchange, address, contentType, body))
            return false;
        CURL* handle = exchange->handle;
        m_exchanges.emplace(handle, std::move(exchange));
        if (curl_multi_add_handle(m_multi, handle) == CURLM_OK)
            return true;
        m_exchanges.erase(handle);
        return false;
    }

private:
    struct Watch {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
    };

    bool configure(Exchange& exchange, const QUrl& address, const QByteArray& contentType,
                   const std::optional<QByteArray>& body)
    {
        CURL* handle = exchange.handle;
        const bool isLocal = isLoopback(address.host());
        const QByteArray url = address.adjusted(QUrl::RemoveUserInfo).toEncoded();
        const QByteArray proxy = isLocal ? QByteArray() : environmentProxy();
        const char* trustedCertificates = std::getenv("SSL_CERT_FILE");
        bool isSet = true;
        const auto set = [&](CURLoption option, auto value) {
            isSet = isSet && curl_easy_setopt(handle, option, value) == CURLE_OK;
        };

        set(CURLOPT_URL, url.constData());
        set(CURLOPT_PATH_AS_IS, 1L); // The address as it was made, dots and all.
        set(CURLOPT_PROTOCOLS_STR, address.scheme() == "http" && isLocal ? "http" : "https");
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // The trust store is one file, the system's bundle or the one named in its place, for the proxy too:
        // the multi handle keeps a store loaded from a file for a day, for every new connection, but loads
        // the whole store anew for each where a folder of certificates is named, as Debian's build does
        // beside the bundle.
        if (trustedCertificates && *trustedCertificates) {
            set(CURLOPT_CAINFO, trustedCertificates);
            set(CURLOPT_PROXY_CAINFO, trustedCertificates);
        }
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        set(CURLOPT_PROXY_CAPATH, static_cast<const char*>(nullptr));
        set(CURLOPT_PROXY, proxy.constData()); // Copied by the library; empty means none.
        exchange.isThroughTlsProxy = proxy.toLower().startsWith("https://");
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        // Gzip alone, unpacked here, where the end of its stream is checked; the library's own decoders take
        // a stream cut short.
        set(CURLOPT_ACCEPT_ENCODING, "gzip");
        set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
        set(CURLOPT_USERAGENT, m_userAgent.constData());
        // HTTP/1.1 on kept connections: this library resumes no TLS session after an HTTP/2 connection,
        // and so a new connection, as one after a pause, would cost a full handshake.
        set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SHARE, m_share);
        set(CURLOPT_OPENSOCKETFUNCTION, &Sockets::open);
        set(CURLOPT_OPENSOCKETDATA, &m_sockets);
        set(CURLOPT_CLOSESOCKETFUNCTION, &Sockets::close);
        set(CURLOPT_CLOSESOCKETDATA, &m_sockets);
        set(CURLOPT_PREREQFUNCTION, &beforeSend);
        set(CURLOPT_PREREQDATA, &exchange);
        // A connection idle for two seconds is not used again: a service that ends it at its keep-alive
        // time-out just as a request goes out may have read that request, which then fails.
        set(CURLOPT_MAXAGE_CONN, 1L);
        // Ending the Http lets go of a name lookup under way instead of waiting for it.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_HEADERFUNCTION, &takeHeader);
        set(CURLOPT_HEADERDATA, &exchange);
        set(CURLOPT_WRITEFUNCTION, &takeReply);
        set(CURLOPT_WRITEDATA, &exchange);
        // What comes is counted where the library shows what it reads, which cannot end the transfer; the
        // progress function ends it once that passes the limit.
        set(CURLOPT_DEBUGFUNCTION, &watchTransfer);
        set(CURLOPT_DEBUGDATA, &exchange);
        set(CURLOPT_VERBOSE, 1L);
        set(CURLOPT_XFERINFOFUNCTION, &watchProgress);
        set(CURLOPT_XFERINFODATA, &exchange);
        set(CURLOPT_NOPROGRESS, 0L);

        if (body) {
            exchange.body = *body;
            exchange.headers =
                curl_slist_append(exchange.headers, ("Content-Type: " + contentType).constData());
            // A body goes at once: no request waits for a "100 Continue" that may never come.
            exchange.headers = curl_slist_append(exchange.headers, "Expect:");
            isSet = isSet && exchange.headers;
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
            set(CURLOPT_READFUNCTION, &readBody);
            set(CURLOPT_READDATA, &exchange);
            set(CURLOPT_HTTPHEADER, exchange.headers);
        } else {
            set(CURLOPT_HTTPGET, 1L);
        }
        return isSet;
    }

    static int watchSocket(CURL*, curl_socket_t socket, int what, void* userdata, void*)
    {
        auto& transfers = *static_cast<Transfers*>(userdata);
        if (what == CURL_POLL_REMOVE) {
            transfers.m_sockets.unwatched(socket);
            const auto found = transfers.m_watches.find(socket);
            if (found == transfers.m_watches.end())
                return 0;
            // The notifier may be the one whose signal runs now.
            for (auto* notifier : {found->second.reading.release(), found->second.writing.release()}) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
            transfers.m_watches.erase(found);
            return 0;
        }

        transfers.m_sockets.watched(socket);
        Watch& watch = transfers.m_watches[socket];
        if (!watch.reading) {
            watch.reading = transfers.notifier(socket, QSocketNotifier::Read, CURL_CSELECT_IN);
            watch.writing = transfers.notifier(socket, QSocketNotifier::Write, CURL_CSELECT_OUT);
        }
        watch.reading->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
        watch.writing->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
        return 0;
    }

    std::unique_ptr<QSocketNotifier> notifier(curl_socket_t socket, QSocketNotifier::Type type, int event)
    {
        auto notifier = std::make_unique<QSocketNotifier>(socket, type);
        notifier->setEnabled(false);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &m_http,
                         [this, socket, event] { act(socket, event); });
        return notifier;
    }

    static int setTimer(CURLM*, long milliseconds, void* userdata)
    {
        auto& timer = static_cast<Transfers*>(userdata)->m_timer;
        if (milliseconds < 0)
            timer.stop();
        else
            timer.start(int(std::min<long>(milliseconds, std::numeric_limits<int>::max())));
        return 0;
    }

    /// Lets the library go on with what a socket or the timer brought, then ends the transfers it has done.
    void act(curl_socket_t socket, int events)
    {
        int running = 0;
        curl_multi_socket_action(m_multi, socket, events, &running);

        // Each ended exchange is let go of before any completion runs, which may send the next request or
        // end this very Http.
        std::vector<std::pair<Completion, std::optional<QByteArray>>> ended;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* handle = message->easy_handle;
            const bool isDone = message->data.result == CURLE_OK;
            curl_multi_remove_handle(m_multi, handle);
            if (auto node = m_exchanges.extract(handle)) {
                Exchange& exchange = *node.mapped();
                const bool isSuccess = isDone && exchange.isWhole();
                ended.emplace_back(std::move(exchange.completion),
                                   isSuccess ? std::optional(std::move(exchange.reply)) : std::nullopt);
            }
        }

        const QPointer<Http> alive(&m_http);
        for (const auto& [completion, reply] : ended) {
            if (!alive)
                return;
            completion(reply);
        }
    }

    Http& m_http;
    CURLM* m_multi = nullptr;
    CURLSH* m_share = nullptr;
    QTimer m_timer;
    QByteArray m_userAgent;
    std::map<CURL*, std::unique_ptr<Exchange>> m_exchanges;
    std::map<curl_socket_t, Watch> m_watches;
    Sockets m_sockets;
};

bool Http::isSafe(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    return address.scheme() == "https" || (address.scheme() == "http" && isLoopback(address.host()));
}

Http::Http() : m_transfers(std::make_unique<Transfers>(*this)) {}

Http::~Http() = default;

void Http::get(const QUrl& address, Completion completion)
{
    send(address, {}, std::nullopt, std::move(completion));
}

void Http::post(const QUrl& address, const QByteArray& contentType, const QByteArray& body,
                Completion completion)
{
    send(address, contentType, body, std::move(completion));
}

void Http::send(const QUrl& address, const QByteArray& contentType, const std::optional<QByteArray>& body,
                Completion completion)
{
    // The library starts every transfer from the event loop, so that even a failure to connect is told
    // later; a request that cannot be set out at all is told later too.
    if (isSafe(address) && m_transfers->start(address, contentType, body, completion))
        return;
    QMetaObject::invokeMethod(
        this, [completion] { completion(std::nullopt); }, Qt::QueuedConnection);
}
