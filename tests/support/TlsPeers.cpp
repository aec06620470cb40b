/*
 * Runs the openssl command line tool to make certificates and TLS servers for tests. A
 * certificate's files must outlive the start of the server that reads them.
 */
#include "support/TlsPeers.h"

#include <QTest>

#include <stdexcept>

Certificate::Certificate(const QString& name)
{
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=" + name,
                   "-addext", "subjectAltName=IP:127.0.0.1,DNS:" + name, "-keyout", key, "-out", file});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw std::runtime_error("openssl made no certificate");
}

OpensslServer::OpensslServer(const Certificate& certificate, const QStringList& options)
{
    process.start("openssl", QStringList{"s_server", "-accept", "127.0.0.1:0", "-cert", certificate.file,
                                         "-key", certificate.key} +
                                 options);
    if (!QTest::qWaitFor([this] {
            said += process.readAllStandardOutput();
            // Output arrives in pieces, so the line has to be complete before the port is cut from
            // it.
            return said.contains("ACCEPT 127.0.0.1:") && said.endsWith('\n');
        }))
        throw std::runtime_error("openssl s_server did not start");
    port = said.sliced(said.indexOf("127.0.0.1:") + 10).trimmed();
}

OpensslServer::~OpensslServer()
{
    process.kill();
    process.waitForFinished();
}
