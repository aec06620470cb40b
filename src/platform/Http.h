#pragma once

#include "platform/Callback.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

/// Sends each request exactly once, with no cookie, cache, redirect or time-out, and takes in each reply on
/// the app's thread as it arrives. It keeps a few connections open between requests, but sends on none that
/// has been idle for two seconds, that the service has ended, or whose reply brought bytes past its end; and
/// its end waits for no name lookup. It takes a reply only whole: a success whose head ended, whose length
/// is plain digits, and whose body, asked for in gzip alone, ends exactly where its gzip stream does, the
/// stream's checks right.
///
/// Names are looked up off the app's thread, both address families are tried side by side, and the proxies
/// that the environment names (`https_proxy`, `http_proxy`, `ALL_PROXY`, `no_proxy`) are used, except for
/// this machine, which is always reached directly. Certificates, a proxy's too, are checked against the
/// system's trust store, or against the file that `SSL_CERT_FILE` names in its place, loaded once.
class Http : public QObject {
public:
    /// Gets the body of a successful answer, or nothing after any failure. Always called later, never at
    /// once.
    using Completion = Callback<const std::optional<QByteArray>&>;

    /// The most that a reply may bring after its head, the lines of its chunks and all, and that its body may
    /// unpack to; a larger one fails as a dropped connection does, as soon as its length says so or what
    /// comes passes it. The local service stores no value of more than 4096 bytes, no writing (nor a
    /// website's title or address) of more than 128 KiB, and each gap analysis from one save of at most 8 MB,
    /// so its largest reply, a page of the gap grid, is at most 27.5 MB. A stored mind-map picture is at most
    /// what its upload holds, 8 MB.
    static constexpr qsizetype largestReply = qsizetype(32) << 20;

    /// The most connections kept open, idle, between requests.
    static constexpr long keptConnections = 8;

    /// Whether the address is HTTPS, or plain HTTP that stays on this machine. No other is ever contacted.
    static bool isSafe(const QUrl& address);

    Http();
    ~Http() override;

    void get(const QUrl& address, Completion completion);
    void post(const QUrl& address, const QByteArray& contentType, const QByteArray& body,
              Completion completion);

private:
    class Transfers;

    void send(const QUrl& address, const QByteArray& contentType, const std::optional<QByteArray>& body,
              Completion completion);

    std::unique_ptr<Transfers> m_transfers;
};
