#include "platform/Http.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QSslSocket>

#include <algorithm>

namespace {

bool isLoopback(const QString& host)
{
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// The most that the status line, the headers and the trailers of a reply may hold together.
constexpr qsizetype largestHead = 64 * 1024;

/// One request on a connection of its own, and its reply, taken in as it arrives.
///
/// The reply is read here on the app's thread, straight off the socket, so that nothing reads ahead of it: a
/// reply that would pass the limit is given up as soon as it says so or as soon as it does so, and at most
/// what the connection itself holds has come in beyond it. The request is sent once and never again.
class Exchange : public QObject {
public:
    Exchange(QObject* parent, QByteArray request, Http::Completion completion)
        : QObject(parent), m_request(std::move(request)), m_completion(std::move(completion))
    {
    }

    void start(const QUrl& address)
    {
        const QString host = address.host();
        const bool isSecure = address.scheme() == "https";
        m_socket = new QSslSocket(this);
        m_socket->setProxy(isLoopback(host) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
        const auto send = [this] { m_socket->write(m_request); };
        if (isSecure)
            connect(m_socket, &QSslSocket::encrypted, this, send);
        else
            connect(m_socket, &QSslSocket::connected, this, send);
        connect(m_socket, &QSslSocket::readyRead, this, &Exchange::take);
        connect(m_socket, &QSslSocket::disconnected, this, &Exchange::closed);
        connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            error == QAbstractSocket::RemoteHostClosedError ? closed() : end(std::nullopt);
        });

        const auto port = quint16(address.port(isSecure ? 443 : 80));
        if (isSecure)
            m_socket->connectToHostEncrypted(host, port);
        else
            m_socket->connectToHost(host, port);
    }

private:
    enum class Stage {
        statusLine,
        headers,
        lengthBody,
        bodyToTheClose,
        chunkSize,
        chunkData,
        chunkEnd,
        trailers
    };

    void take()
    {
        m_pending += m_socket->readAll();
        qsizetype used = 0;
        while (!m_ended && step(used)) {
        }
        m_pending.remove(0, used);
    }

    void closed()
    {
        if (m_ended)
            return;
        take();
        if (m_stage == Stage::bodyToTheClose)
            end(std::move(m_body));
        else
            end(std::nullopt);
    }

    /// Reads one line, or one run of body bytes, from the pending bytes after `used`; false when more must
    /// come.
    bool step(qsizetype& used)
    {
        const QByteArrayView rest = QByteArrayView(m_pending).sliced(used);
        if (m_stage == Stage::lengthBody || m_stage == Stage::chunkData || m_stage == Stage::bodyToTheClose) {
            const qsizetype size =
                m_stage == Stage::bodyToTheClose ? rest.size() : std::min<qsizetype>(m_left, rest.size());
            if (!grow(size))
                return false;
            m_body.append(rest.first(size));
            used += size;
            m_left -= size;
            if (m_stage == Stage::lengthBody && m_left == 0)
                end(std::move(m_body));
            else if (m_stage == Stage::chunkData && m_left == 0)
                m_stage = Stage::chunkEnd;
            return size > 0;
        }

        const qsizetype newline = rest.indexOf('\n');
        if (newline < 0) {
            if (rest.size() > largestHead)
                end(std::nullopt);
            return false;
        }
        used += newline + 1;
        if (m_stage == Stage::statusLine || m_stage == Stage::headers || m_stage == Stage::trailers) {
            m_headSize += newline + 1;
            if (m_headSize > largestHead) {
                end(std::nullopt);
                return false;
            }
        }
        line(rest.first(newline).trimmed());
        return true;
    }

    void line(QByteArrayView text)
    {
        switch (m_stage) {
        case Stage::statusLine:
            statusLine(text);
            break;
        case Stage::headers:
            text.isEmpty() ? headersEnd() : header(text);
            break;
        case Stage::chunkSize:
            chunkSize(text);
            break;
        case Stage::chunkEnd:
            if (!text.isEmpty())
                return end(std::nullopt);
            m_stage = Stage::chunkSize;
            break;
        case Stage::trailers:
            if (text.isEmpty())
                end(std::move(m_body));
            break;
        default:
            break;
        }
    }

    void statusLine(QByteArrayView text)
    {
        const QList<QByteArray> words = text.toByteArray().split(' ');
        bool isNumber = false;
        m_status = words.size() >= 2 && words[0].startsWith("HTTP/1.") ? words[1].toInt(&isNumber) : 0;
        if (!isNumber || (m_status / 100 != 1 && m_status / 100 != 2))
            return end(std::nullopt);
        m_stage = Stage::headers;
    }

    void header(QByteArrayView text)
    {
        const qsizetype colon = text.indexOf(':');
        if (colon <= 0)
            return end(std::nullopt);
        const QByteArray name = text.first(colon).trimmed().toByteArray().toLower();
        const QByteArray value = text.sliced(colon + 1).trimmed().toByteArray();
        if (name == "content-length") {
            bool isNumber = false;
            const qint64 length = value.toLongLong(&isNumber);
            if (!isNumber || length < 0 || (m_length >= 0 && m_length != length))
                return end(std::nullopt);
            m_length = length;
        } else if (name == "transfer-encoding") {
            m_isChunked = value.toLower().endsWith("chunked");
        }
    }

    void headersEnd()
    {
        if (m_status / 100 == 1) { // An interim answer: the real one follows.
            m_stage = Stage::statusLine;
            m_length = -1;
            m_isChunked = false;
        } else if (m_status == 204) {
            end(QByteArray());
        } else if (m_isChunked) {
            m_stage = Stage::chunkSize;
        } else if (m_length >= 0) {
            m_left = m_length;
            m_stage = Stage::lengthBody;
            if (!grow(m_length))
                return;
            m_body.reserve(m_length);
            if (m_length == 0)
                end(QByteArray());
        } else {
            m_stage = Stage::bodyToTheClose;
        }
    }

    void chunkSize(QByteArrayView text)
    {
        bool isNumber = false;
        const qsizetype extension = text.indexOf(';');
        const qint64 size =
            (extension < 0 ? text : text.first(extension)).trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0)
            return end(std::nullopt);
        if (!grow(size))
            return;
        m_left = size;
        m_stage = size == 0 ? Stage::trailers : Stage::chunkData;
    }

    /// Whether the body may grow by so many bytes; when not, the reply has failed.
    bool grow(qint64 size)
    {
        if (size <= Http::largestReply - m_body.size())
            return true;
        end(std::nullopt);
        return false;
    }

    void end(std::optional<QByteArray> body)
    {
        if (m_ended)
            return;
        m_ended = true;
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
        deleteLater();
        const Http::Completion completion = std::move(m_completion);
        completion(body);
    }

    QByteArray m_request;
    Http::Completion m_completion;
    QSslSocket* m_socket = nullptr;

    Stage m_stage = Stage::statusLine;
    QByteArray m_pending;
    qsizetype m_headSize = 0;
    int m_status = 0;
    qint64 m_length = -1;
    bool m_isChunked = false;
    qint64 m_left = 0;
    QByteArray m_body;
    bool m_ended = false;
};

} // namespace

bool Http::isSafe(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    return address.scheme() == "https" || (address.scheme() == "http" && isLoopback(address.host()));
}

void Http::get(const QUrl& address, Completion completion)
{
    send("GET", address, {}, {}, std::move(completion));
}

void Http::post(const QUrl& address, const QByteArray& contentType, const QByteArray& body,
                Completion completion)
{
    send("POST", address, contentType, body, std::move(completion));
}

void Http::send(const QByteArray& verb, const QUrl& address, const QByteArray& contentType,
                const QByteArray& body, Completion completion)
{
    if (!isSafe(address)) {
        QMetaObject::invokeMethod(
            this, [completion] { completion(std::nullopt); }, Qt::QueuedConnection);
        return;
    }

    QByteArray target = address.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (address.hasQuery())
        target += '?' + address.query(QUrl::FullyEncoded).toLatin1();

    QByteArray request = verb + ' ' + target + " HTTP/1.1\r\nHost: " +
                         address.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() +
                         "\r\nConnection: close\r\n";
    if (!contentType.isEmpty())
        request += "Content-Type: " + contentType + "\r\n";
    if (verb == "POST")
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;

    auto* exchange = new Exchange(this, std::move(request), std::move(completion));
    // Started from the event loop, so that even a failure to connect is told later, never at once.
    QMetaObject::invokeMethod(
        exchange, [exchange, address] { exchange->start(address); }, Qt::QueuedConnection);
}
