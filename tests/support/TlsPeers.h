#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

/// A certificate of its own for 127.0.0.1 and for its name, and its key, made for one run. Throws where it
/// cannot be made.
struct Certificate {
    explicit Certificate(const QString& name = "test");

    const QTemporaryDir folder;
    const QString file = folder.filePath("certificate.pem");
    const QString key = folder.filePath("key.pem");
};

/// An `openssl s_server` on 127.0.0.1 with that certificate: with "-www", it answers each request with a page
/// of its own and closes the connection; without, it writes out what it is sent. Throws where it does not
/// start.
struct OpensslServer {
    OpensslServer(const Certificate& certificate, const QStringList& options);
    ~OpensslServer();
    OpensslServer(const OpensslServer&) = delete;
    OpensslServer& operator=(const OpensslServer&) = delete;

    QUrl address() const { return QUrl("https://127.0.0.1:" + port + "/"); }

    QProcess process;
    /// What it has written out so far.
    QByteArray said;
    QByteArray port;
};
