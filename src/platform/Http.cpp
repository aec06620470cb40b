#include "platform/Http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <algorithm>

namespace {

/// A request body that cannot be rewound. Qt silently sends a request again when its connection drops before
/// the reply, which would add or delete twice; with such a body it cannot.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : m_rest(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_rest.size(); }

private:
    qint64 readData(char* data, qint64 room) override
    {
        if (m_rest.isEmpty())
            return -1;
        const qint64 size = std::min<qint64>(room, m_rest.size());
        std::copy_n(m_rest.constData(), size, data);
        m_rest.remove(0, size);
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_rest;
};

bool isLoopback(const QString& host)
{
    return host == "localhost" || QHostAddress(host).isLoopback();
}

std::optional<QByteArray> bodyOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status / 100 != 2)
        return std::nullopt;
    return reply.readAll();
}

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

    QNetworkRequest request(address);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QNetworkAccessManager& manager = managerWithRoom();
    manager.setProxy(isLoopback(address.host()) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);

    auto* source = new OneWayBody(body);
    QNetworkReply* reply = manager.sendCustomRequest(request, verb, source);
    source->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, [reply, completion] {
        reply->deleteLater();
        completion(bodyOf(*reply));
    });
}

QNetworkAccessManager& Http::managerWithRoom()
{
    // A manager opens six connections to a host and queues the rest. Requests are never withdrawn, so six
    // that are never answered would hold up all later ones.
    constexpr qsizetype connectionsPerManager = 6;
    for (auto* manager : findChildren<QNetworkAccessManager*>(Qt::FindDirectChildrenOnly)) {
        if (manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size() < connectionsPerManager)
            return *manager;
    }
    return *new QNetworkAccessManager(this);
}
