#pragma once

#include "platform/Callback.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

/// Sends each request exactly once, with no cookie, cache, redirect or time-out.
class Http : public QObject {
public:
    /// Gets the body of a successful answer, or nothing after any failure. Always called later, never at
    /// once.
    using Completion = Callback<const std::optional<QByteArray>&>;

    /// Whether the address is HTTPS, or plain HTTP that stays on this machine. No other is ever contacted.
    static bool isSafe(const QUrl& address);

    void get(const QUrl& address, Completion completion);
    void post(const QUrl& address, const QByteArray& contentType, const QByteArray& body,
              Completion completion);

private:
    void send(const QByteArray& verb, const QUrl& address, const QByteArray& contentType,
              const QByteArray& body, Completion completion);
    QNetworkAccessManager& managerWithRoom();
};
