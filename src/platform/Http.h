#pragma once

#include "platform/Callback.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <optional>

/// Sends each request exactly once, with no cookie, cache, redirect or time-out, each on a connection of its
/// own.
class Http : public QObject {
public:
    /// Gets the body of a successful answer, or nothing after any failure. Always called later, never at
    /// once.
    using Completion = Callback<const std::optional<QByteArray>&>;

    /// The most that a reply may hold; a larger one fails as a dropped connection does. The largest reply
    /// that the app asks for is the load of a whole gap analysis, 577 values of which 512 are free text: even
    /// one saved at the 8 MB that the local service takes in a request is a quarter of this. A stored
    /// mind-map picture, 430 by 666 pixels, is under a megabyte.
    static constexpr qsizetype largestReply = qsizetype(32) << 20;

    /// Whether the address is HTTPS, or plain HTTP that stays on this machine. No other is ever contacted.
    static bool isSafe(const QUrl& address);

    void get(const QUrl& address, Completion completion);
    void post(const QUrl& address, const QByteArray& contentType, const QByteArray& body,
              Completion completion);

private:
    void send(const QByteArray& verb, const QUrl& address, const QByteArray& contentType,
              const QByteArray& body, Completion completion);
};
