#include "platform/Http.h"
#include "support/TlsPeers.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#define ZLIB_CONST // Before the server library brings zlib in.
#include <httplib.h>
#include <zlib.h>

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>

namespace {

using Answer = std::optional<QByteArray>;

/// Runs events, as they come, until the answer does.
Answer answerTo(Http& http, const QUrl& address, bool isPost = true)
{
    std::optional<Answer> outcome;
    QEventLoop waiting;
    const auto keep = [&](const Answer& answer) {
        outcome.emplace(answer);
        waiting.quit();
    };
    isPost ? http.post(address, "text/plain", "a=1", keep) : http.get(address, keep);
    EXPECT_FALSE(outcome.has_value()) << "told at once";
    QTimer::singleShot(20'000, &waiting, &QEventLoop::quit);
    waiting.exec();
    EXPECT_TRUE(outcome.has_value()) << "no answer in 20 s";
    return outcome.value_or(std::nullopt);
}

/// A connection that a server has accepted, taken over TLS with that certificate. Its close is TLS's own
/// close_notify.
QSslSocket* overTls(QTcpServer& server, qintptr descriptor, const Certificate& certificate)
{
    auto* socket = new QSslSocket(&server);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(certificate.file);
    socket->setPrivateKey(certificate.key);
    socket->startServerEncryption();
    return socket;
}

/// A server that does one raw thing with each request, in the clear or, given a certificate, over TLS.
struct RawServer : QTcpServer {
    explicit RawServer(std::function<void(QTcpSocket&)> respond, const Certificate* tls = nullptr) : tls(tls)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this, respond] {
            QTcpSocket* socket = nextPendingConnection();
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            ++connections;
            connect(socket, &QTcpSocket::readyRead, [this, respond, socket] {
                const QByteArray bytes = socket->readAll();
                received += bytes.size();
                if (bytes.contains(" HTTP/1.1")) {
                    ++requests;
                    head = bytes.first(bytes.indexOf("\r\n\r\n") + 2);
                    respond(*socket);
                }
            });
        });
    }

    void incomingConnection(qintptr descriptor) override
    {
        if (!tls)
            return QTcpServer::incomingConnection(descriptor);
        addPendingConnection(overTls(*this, descriptor, *tls));
    }

    QUrl address() const
    {
        return QUrl(QString("%1://127.0.0.1:%2/script").arg(tls ? "https" : "http").arg(serverPort()));
    }

    int openConnections() const
    {
        const auto sockets = findChildren<QTcpSocket*>();
        return int(std::count_if(sockets.begin(), sockets.end(), [](const QTcpSocket* socket) {
            return socket->state() == QAbstractSocket::ConnectedState;
        }));
    }

    const Certificate* tls;
    int connections = 0;
    int requests = 0;
    qint64 received = 0;
    QByteArray head;
};

/// Answers each request on a connection kept open, with "success=true".
void answerAndKeepOpen(QTcpSocket& socket)
{
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=true");
}

/// The body compressed, as "Content-Encoding: gzip" carries it.
QByteArray gzipped(const QByteArray& body)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(body.size()))), 0);
    stream.next_in = reinterpret_cast<const Bytef*>(body.constData());
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

/// A whole reply: its status line, the fields given, its length and its body.
QByteArray replyWith(const QByteArray& fields, const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\n" + fields + "Content-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

TEST(Http, SendsOnceWhenTheConnectionDrops)
{
    for (const bool isPost : {true, false}) {
        RawServer server([](QTcpSocket& socket) { socket.close(); });
        Http http;
        EXPECT_FALSE(answerTo(http, server.address(), isPost));
        QTest::qWait(100);
        EXPECT_EQ(server.requests, 1) << (isPost ? "POST" : "GET");
    }
}

TEST(Http, FailsOnErrorsRedirectsAndBodiesCutShort)
{
    const QByteArray manyHeaders = "HTTP/1.1 200 OK\r\n" + QByteArray("X: 1\r\n").repeated(20'000) +
                                   "Content-Length: 12\r\n\r\nsuccess=true";
    // Heads that the close cuts short, whatever their status.
    const QByteArrayList cutHeads{"HTTP/1.1 500 Internal Server Error\r\n",
                                  "HTTP/1.1 302 Found\r\nLocation: /x\r\n", "HTTP/1.1 200 OK\r\nContent-Le"};
    QByteArrayList answers{
        "HTTP/1.1 500 No\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 302 Found\r\nLocation: /other\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nsuccess=true",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nsucce",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nz\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
        // A folded line goes on the field before it.
        "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n 34\r\n\r\nsuccess=true",
        "HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\n\tzstd\r\nContent-Length: 12\r\n\r\nsuccess=true",
        "garbage\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0xc\r\nsuccess=true\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n+c\r\nsuccess=true\r\n0\r\n\r\n",
        "HTTP/1.1 101 Switching Protocols\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=true",
        "HTTP/1.1 200 OK\rContent-Length: 12\r\n\r\nsuccess=true",
        "HTTP/1.1 200 OK\r\nContent-Length: 12\rX: 1\r\n\r\nsuccess=true",
        manyHeaders,
    };
    answers += cutHeads;
    // A length is decimal digits alone, within 64 bits.
    for (const char* length : {"1e1", "0xa", "+14", "14abc", "14, 14", "", "99999999999999999999"})
        answers += "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray(length) + "\r\n\r\nsuccess=true&x=1";
    // A compressed body is taken only when its stream ends where the body does, its checks right, and only
    // in the one coding that was asked for.
    const QByteArray packed = gzipped("success=777777");
    const QByteArray deflated = qCompress(QByteArray("success=777777")).sliced(4);
    QByteArray wrongCheck = packed;
    wrongCheck[wrongCheck.size() - 8] ^= 1;
    const QByteArray zstd("\x28\xb5\x2f\xfd\x04\x68\x71\x00\x00success=777777\xdf\x6f\x05\x6b", 27);
    const QByteArray brotli("\x1f\x0d\x00\xf8\xa5\x6e\x7a\xaa\x90\x49\x0a\x81\x0c\x1c", 14);
    answers += {replyWith("Content-Encoding: gzip\r\n", packed.chopped(8)),
                replyWith("Content-Encoding: gzip\r\n", packed.chopped(1)),
                replyWith("Content-Encoding: gzip\r\n", packed + "x"),
                replyWith("Content-Encoding: gzip\r\n", packed + packed),
                replyWith("Content-Encoding: gzip\r\n", wrongCheck),
                replyWith("Content-Encoding: gzip\r\n", ""),
                replyWith("Content-Encoding: gzip\r\n", "success=777777"),
                replyWith("Content-Encoding: gzip, gzip\r\n", gzipped(packed)),
                replyWith("Content-Encoding: deflate\r\n", deflated),
                replyWith("Content-Encoding: zstd\r\n", zstd),
                replyWith("Content-Encoding: br\r\n", brotli),
                "HTTP/1.1 200 OK\r\nTransfer-Encoding: deflate, chunked\r\n\r\n" +
                    QByteArray::number(deflated.size(), 16) + "\r\n" + deflated + "\r\n0\r\n\r\n"};
    for (const QByteArray& answer : answers) {
        RawServer server([&answer](QTcpSocket& socket) {
            socket.write(answer);
            socket.disconnectFromHost();
        });
        Http http;
        EXPECT_FALSE(answerTo(http, server.address())) << answer.left(90).toPercentEncoding(" :/,;=+").data();
        EXPECT_EQ(server.requests, 1);
    }

    const Certificate certificate;
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const QByteArray& answer : cutHeads) {
        RawServer server(
            [&answer](QTcpSocket& socket) {
                socket.write(answer);
                socket.disconnectFromHost();
            },
            &certificate);
        Http http;
        EXPECT_FALSE(answerTo(http, server.address())) << "over TLS: " << answer.data();
    }
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, ReadsAHeadThatRepeatsOneFieldInLittleTime)
{
    // As many lines of one field as the head's 64 KiB hold. Read anew for each of its lines, such a head took
    // 1.2 to 1.4 s; read once, the whole request takes some 45 ms, and the bound lies far from both.
    const auto repeating = [](const QByteArray& line) {
        const QByteArray status = "HTTP/1.1 200 OK\r\n";
        const QByteArray last = "Content-Length: 12\r\n\r\n";
        return status + line.repeated((64 * 1024 - status.size() - last.size()) / line.size()) + last +
               "success=true";
    };
    for (const QByteArray line :
         {"Content-Encoding:\r\n", "Content-Length:12\r\n", "Transfer-Encoding:\r\n"}) {
        const QByteArray answer = repeating(line);
        RawServer server([&answer](QTcpSocket& socket) {
            socket.write(answer);
            socket.disconnectFromHost();
        });
        Http http;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(answerTo(http, server.address()), "success=true") << line.data();
        EXPECT_LT(clock.elapsed(), 300) << line.data();
    }
}

/// Answers with `bytes` of the body's digits as fast as they are taken, and counts what was taken. Given the
/// opening of a gzip stream, the digits follow it as they would follow a gzip comment that never ends.
struct StreamingServer : RawServer {
    StreamingServer(bool announcesLength, qint64 bytes, const QByteArray& gzipOpening = {})
        : RawServer([this, announcesLength, bytes, gzipOpening](QTcpSocket& socket) {
              socket.write("HTTP/1.1 200 OK\r\n" +
                           (gzipOpening.isEmpty() ? QByteArray() : "Content-Encoding: gzip\r\n") +
                           (announcesLength ? "Content-Length: " + QByteArray::number(bytes) + "\r\n\r\n"
                                            : "Transfer-Encoding: chunked\r\n\r\n"));
              sent = gzipOpening.size();
              if (sent > 0)
                  socket.write(announcesLength
                                   ? gzipOpening
                                   : QByteArray::number(sent, 16) + "\r\n" + gzipOpening + "\r\n");
              connect(&socket, &QTcpSocket::bytesWritten,
                      [this, &socket, announcesLength, bytes](qint64 count) {
                          taken += count;
                          if (socket.bytesToWrite() > 0)
                              return;
                          const qint64 chunk = std::min<qint64>(bytes - sent, 1 << 22);
                          sent += chunk;
                          if (announcesLength)
                              socket.write(QByteArray(chunk, '7'));
                          else if (chunk > 0)
                              socket.write(QByteArray::number(chunk, 16) + "\r\n" + QByteArray(chunk, '7') +
                                           "\r\n");
                          else if (std::exchange(ended, true) == false)
                              socket.write("0\r\n\r\n");
                      });
          })
    {
    }

    qint64 sent = 0;
    qint64 taken = 0;
    bool ended = false;
};

TEST(Http, StopsReadingAReplyAsSoonAsItPassesTheLimit)
{
    constexpr qint64 limit = Http::largestReply;
    for (const bool isPost : {true, false}) {
        for (const bool announcesLength : {true, false}) {
            StreamingServer server(announcesLength, 3 * limit);
            Http http;
            EXPECT_FALSE(answerTo(http, server.address(), isPost));
            QTest::qWait(50);
            // What the connection itself holds comes on top of what was read.
            EXPECT_LT(server.taken, announcesLength ? limit / 4 : limit + limit / 4)
                << isPost << announcesLength;
        }
    }

    // Taken when what comes after the head, chunk lines and all, is the limit: chunked, 8 pieces each with a
    // line of its size in 6 digits and an end, then the last chunk's line and the empty trailer.
    const qint64 chunkLines = 8 * (6 + 2 + 2) + 3 + 2;
    for (const bool announcesLength : {true, false}) {
        const qint64 body = announcesLength ? limit : limit - chunkLines;
        for (const qint64 size : {body, body + 1}) {
            StreamingServer server(announcesLength, size);
            Http http;
            EXPECT_EQ(answerTo(http, server.address()).value_or("").size(), size > body ? 0 : body)
                << announcesLength << size;
        }
    }

    // Counted as sent too, for a compressed reply that never ends (a gzip comment with no end), and given up
    // at once for a length past the limit, though compressed.
    const QByteArray endlessComment("\x1f\x8b\x08\x10\0\0\0\0\0\x03", 10);
    for (const bool announcesLength : {true, false}) {
        StreamingServer server(announcesLength, 3 * limit, endlessComment);
        Http http;
        EXPECT_FALSE(answerTo(http, server.address()));
        QTest::qWait(50);
        EXPECT_LT(server.taken, announcesLength ? limit / 4 : limit + limit / 4) << announcesLength;
    }

    // Counted as decoded: a small compressed reply may stand for a large one.
    for (const qsizetype size : {limit, limit + 1}) {
        const QByteArray answer = replyWith("Content-Encoding: gzip\r\n", gzipped(QByteArray(size, '7')));
        RawServer server([&answer](QTcpSocket& socket) { socket.write(answer); });
        Http http;
        EXPECT_EQ(answerTo(http, server.address()).value_or("").size(), size > limit ? 0 : limit) << size;
    }
}

/// Answers with a chunked head and the opening of a chunk line, then goes on with that line, never ending it,
/// as fast as it is taken: in all, some three times the limit, then it closes the connection. Counts what was
/// taken, over TLS as it leaves encrypted.
struct EndlessLineServer : RawServer {
    EndlessLineServer(const QByteArray& opening, const Certificate* tls)
        : RawServer(
              [this, opening](QTcpSocket& socket) {
                  socket.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + opening);
                  auto* secure = qobject_cast<QSslSocket*>(&socket);
                  const auto goOn = [this, &socket, secure](qint64 count) {
                      taken += count;
                      if (socket.bytesToWrite() > 0 || (secure && secure->encryptedBytesToWrite() > 0))
                          return;
                      if (sent >= 3 * Http::largestReply)
                          return socket.disconnectFromHost();
                      socket.write(QByteArray(piece, 'x'));
                      sent += piece;
                  };
                  if (secure)
                      connect(secure, &QSslSocket::encryptedBytesWritten, goOn);
                  else
                      connect(&socket, &QTcpSocket::bytesWritten, goOn);
              },
              tls)
    {
    }

    static constexpr qint64 piece = 1 << 20;
    qint64 sent = 0;
    qint64 taken = 0;
};

TEST(Http, CountsTheLinesOfChunksTowardsTheLimit)
{
    // The library drops what follows a chunk's size up to the end of its line, and counts none of it.
    const Certificate certificate;
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const Certificate* tls : {static_cast<const Certificate*>(nullptr), &certificate}) {
        for (const QByteArray opening : {"5", "5;name=", "c\r\nsuccess=true\r\n0;name=\""}) {
            EndlessLineServer server(opening, tls);
            Http http;
            EXPECT_FALSE(answerTo(http, server.address()));
            // It stops writing when the connection is closed, long before its own end.
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 5'000));
            EXPECT_LT(server.taken, Http::largestReply + Http::largestReply / 4)
                << opening.toPercentEncoding(";=\"").data() << (tls ? " over TLS" : "");
        }
    }
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, ReadsEveryFormOfBody)
{
    for (
        const char* answer :
        {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=true",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nsucce\r\n7\r\nss=true\r\n0\r\nT: 1\r\n\r\n",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\nContent-Length: 12\n\nsuccess=true",
         // An interim answer's fields are its own.
         "HTTP/1.1 100 Continue\r\nContent-Encoding: zstd\r\nContent-Length: x\r\n\r\n"
         "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=true",
         "HTTP/1.0 200 OK\r\n\r\nsuccess=true"}) {
        RawServer server([answer](QTcpSocket& socket) {
            socket.write(answer);
            socket.disconnectFromHost();
        });
        Http http;
        EXPECT_EQ(answerTo(http, server.address()), "success=true") << answer;
    }

    const QByteArray compressed = gzipped("success=true");
    const QByteArray longExtension = "c;x=" + QByteArray(100'000, 'x');
    for (const QByteArray& answer :
         {replyWith("Content-Encoding: gzip\r\n", compressed),
          replyWith("Content-Encoding: X-Gzip\r\n", compressed),
          replyWith("Content-Encoding: identity\r\n", "success=true"),
          "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
              QByteArray::number(compressed.size(), 16) + "\r\n" + compressed + "\r\n0\r\n\r\n",
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + longExtension +
              "\r\nsuccess=true\r\n0\r\n\r\n"}) {
        // The same whether it comes whole or cut in two, mid-line.
        for (const qsizetype cut : {answer.size(), answer.size() / 2}) {
            RawServer server([&answer, cut](QTcpSocket& socket) {
                socket.write(answer.first(cut));
                QTimer::singleShot(50, &socket, [&socket, rest = answer.sliced(cut)] {
                    socket.write(rest);
                    socket.disconnectFromHost();
                });
            });
            Http http;
            EXPECT_EQ(answerTo(http, server.address()), "success=true") << answer.left(80).data() << cut;
        }
    }
}

TEST(Http, SendsRequestsOneAfterAnotherOnOneConnection)
{
    RawServer server(answerAndKeepOpen);
    Http http;
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(answerTo(http, server.address(), request % 2 == 0), "success=true");
    EXPECT_EQ(server.connections, 1);
    EXPECT_EQ(server.requests, 3);
}

TEST(Http, SendsNothingTwiceWhenTheServiceClosesAKeptConnection)
{
    for (const bool isPost : {true, false}) {
        for (const bool closesUnanswered : {false, true}) {
            // Closes the kept connection either right after the first answer or on the second request,
            // unanswered, as a service that acted on it and then failed would.
            RawServer server([closesUnanswered](QTcpSocket& socket) {
                if (socket.property("answered").toBool())
                    return socket.close();
                socket.setProperty("answered", true);
                answerAndKeepOpen(socket);
                if (!closesUnanswered)
                    socket.disconnectFromHost();
            });
            Http http;
            EXPECT_EQ(answerTo(http, server.address(), isPost), "success=true");
            QTest::qWait(50);
            const Answer second = answerTo(http, server.address(), isPost);
            QTest::qWait(100);
            EXPECT_EQ(second.has_value(), !closesUnanswered) << isPost << closesUnanswered;
            EXPECT_EQ(server.requests, 2) << isPost << closesUnanswered;
        }
    }
}

TEST(Http, NeverSendsAgainOnAConnectionWhoseReplyBroughtBytesPastItsEnd)
{
    // What a broken script or proxy may write after the answer that it announced.
    const QByteArrayList leftovers{"\r\n", "\r\n\r\n",
                                   "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=left"};
    struct Framing {
        const char* name;
        QByteArray head;
        QByteArray body;
    };
    const std::array framings{
        Framing{"a length", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n", "success=1"},
        Framing{"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                "9\r\nsuccess=1\r\n0\r\n\r\n"},
    };
    const Certificate certificate;
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const Certificate* tls : {static_cast<const Certificate*>(nullptr), &certificate}) {
        for (const Framing& framing : framings) {
            for (const QByteArray& leftover : leftovers) {
                // The head alone and then the body with what follows it in one write, as a script's output
                // comes; or all in one.
                for (const bool isHeadApart : {true, false}) {
                    RawServer server(
                        [&](QTcpSocket& socket) {
                            if (server.requests > 1) {
                                socket.write(replyWith({}, "success=" + QByteArray::number(server.requests)));
                            } else if (!isHeadApart) {
                                socket.write(framing.head + framing.body + leftover);
                            } else {
                                socket.write(framing.head);
                                QTimer::singleShot(50, &socket, [&socket, rest = framing.body + leftover] {
                                    socket.write(rest);
                                });
                            }
                        },
                        tls);
                    Http http;
                    const auto what = [&] {
                        return std::string(tls ? "over TLS, " : "plain, ") + framing.name + ", " +
                               (isHeadApart ? "head apart, " : "in one write, ") +
                               leftover.toPercentEncoding().left(30).data();
                    };
                    for (int request = 1; request <= 3; ++request)
                        EXPECT_EQ(answerTo(http, server.address(), request % 2 == 1),
                                  "success=" + QByteArray::number(request))
                            << what() << ", request " << request;
                    QTest::qWait(50);
                    EXPECT_EQ(server.requests, 3) << what();
                }
            }
        }
    }

    // A connection that its replies leave clean is kept, though the TLS library held bytes of a long body
    // between reads.
    const QByteArray longBody(1 << 20, '7');
    RawServer clean(
        [&](QTcpSocket& socket) {
            socket.write(replyWith({}, clean.requests == 1 ? longBody : "success=true"));
        },
        &certificate);
    Http http;
    EXPECT_EQ(answerTo(http, clean.address()), longBody);
    EXPECT_EQ(answerTo(http, clean.address()), "success=true");
    EXPECT_EQ(answerTo(http, clean.address(), false), "success=true");
    EXPECT_EQ(clean.connections, 1);
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, KeepsOnlyAFewConnectionsOpenAfterManyRequestsAtOnce)
{
    RawServer server(answerAndKeepOpen);
    Http http;
    constexpr int sent = 40;
    int answered = 0;
    for (int request = 0; request < sent; ++request)
        http.post(server.address(), "text/plain", "a=1",
                  [&](const Answer& answer) { answered += bool(answer); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered == sent; }));
    EXPECT_GT(server.connections, Http::keptConnections);
    QTest::qWait(100);
    EXPECT_EQ(server.openConnections(), Http::keptConnections);
}

TEST(Http, SaysWhoItIsAsksForCompressionAndSendsABodyAtOnce)
{
    const QByteArray body(2 << 20, 'a');
    RawServer server([](QTcpSocket&) {});
    Http http;
    QElapsedTimer clock;
    clock.start();
    http.post(server.address(), "text/plain", body, {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.received > body.size(); }, 5'000));
    EXPECT_LT(clock.elapsed(), 1000); // The library waits that long for a "100 Continue" it asked for.
    EXPECT_TRUE(server.head.contains("\r\nUser-Agent: " + QCoreApplication::applicationName().toUtf8()))
        << server.head.data();
    EXPECT_TRUE(server.head.contains("\r\nAccept-Encoding: gzip\r\n")) << server.head.data();
    EXPECT_FALSE(server.head.contains("\r\nExpect:")) << server.head.data();
}

TEST(Http, GoesThroughTheProxyThatTheEnvironmentNamesButNeverForThisMachine)
{
    const std::array names{"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "http_proxy"};
    const auto unsetAll = [&] {
        for (const char* name : names)
            qunsetenv(name);
    };
    for (const char* name : names) {
        RawServer service(answerAndKeepOpen);
        RawServer proxy([](QTcpSocket& socket) { socket.close(); });
        unsetAll();
        qputenv(name, QByteArray("http://127.0.0.1:") + QByteArray::number(proxy.serverPort()));

        Http http;
        EXPECT_FALSE(answerTo(http, QUrl("https://school.example/app/login2.php")));
        EXPECT_TRUE(proxy.head.startsWith("CONNECT school.example:443 HTTP/1.1\r\n")) << name;
        EXPECT_EQ(answerTo(http, service.address()), "success=true") << name;
        EXPECT_EQ(proxy.requests, 1) << name;
    }
    unsetAll();
}

/// A name of another host than this one that is found, with no network, at this machine's address.
constexpr const char* nearbyName = "nearby.school.example";

TEST(Http, GoesStraightToAHostThatNoProxyNamesAndKeepsItsConnection)
{
    const Certificate certificate(nearbyName);
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    qputenv("no_proxy", nearbyName);
    for (const char* scheme : {"https", "http"}) {
        RawServer service(answerAndKeepOpen, &certificate);
        RawServer proxy([](QTcpSocket& socket) { socket.close(); });
        qputenv("https_proxy", scheme + QByteArray("://127.0.0.1:") + QByteArray::number(proxy.serverPort()));
        const QUrl address(QString("https://%1:%2/script").arg(nearbyName).arg(service.serverPort()));
        Http http;
        for (int request = 0; request < 3; ++request)
            EXPECT_EQ(answerTo(http, address), "success=true") << scheme;
        EXPECT_EQ(proxy.connections, 0) << scheme;
        EXPECT_EQ(service.connections, 1) << scheme;
    }
    qunsetenv("https_proxy");
    qunsetenv("no_proxy");
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, UnansweredRequestsHoldUpNoLaterOne)
{
    RawServer silent([](QTcpSocket&) {});
    Http http;
    for (int sent = 0; sent < 14; ++sent)
        http.post(silent.address(), "text/plain", "a=1", {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.requests == 14; }));
}

TEST(Http, ACompletionMayEndTheHttpThatCalledItAndNoOtherRunsAfter)
{
    RawServer server(answerAndKeepOpen);
    auto http = std::make_unique<Http>();
    int completed = 0;
    for (int sent = 0; sent < 3; ++sent) {
        http->post(server.address(), "text/plain", "a=1", [&](const Answer&) {
            ++completed;
            http.reset();
        });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed > 0; }));
    QTest::qWait(100);
    EXPECT_EQ(completed, 1);
}

TEST(Http, PlainHttpStaysOnThisMachine)
{
    for (const char* safe :
         {"https://school.example/app/", "http://127.0.0.1:8642/", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(Http::isSafe(QUrl(safe))) << safe;
    for (const char* unsafe :
         {"http://school.example/", "http://127.0.0.1.example/", "file:///etc/passwd", ""})
        EXPECT_FALSE(Http::isSafe(QUrl(unsafe))) << unsafe;

    Http http;
    EXPECT_FALSE(answerTo(http, QUrl::fromLocalFile("/etc/passwd"), false));
}

TEST(Http, HttpsNeedsATrustedCertificateOfTheRightName)
{
    const Certificate certificate;
    httplib::SSLServer server(qPrintable(certificate.file), qPrintable(certificate.key));
    server.set_keep_alive_max_count(1);
    server.Post(
        "/", [](const auto& request, auto& response) { response.set_content(request.body, "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });
    const auto answerFrom = [port](const char* host) {
        Http http;
        return answerTo(http, QUrl(QString("https://%1:%2/").arg(host).arg(port)));
    };

    EXPECT_FALSE(answerFrom("127.0.0.1"));

    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    EXPECT_EQ(answerFrom("127.0.0.1"), "a=1");
    EXPECT_FALSE(answerFrom("localhost"));
    qunsetenv("SSL_CERT_FILE");
    server.stop();
}

/// While it lives, each block of 2 KiB or more is a mapping of its own, whose place the system gives to the
/// next such block once it ends: so a new TLS object (some 7.6 KB) takes the address of one that has just
/// ended far more often than by chance. The address sanitizer's allocator ignores it.
struct MappedBlocks {
    MappedBlocks() { mallopt(M_MMAP_THRESHOLD, 2048); }
    ~MappedBlocks() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }
    MappedBlocks(const MappedBlocks&) = delete;
    MappedBlocks& operator=(const MappedBlocks&) = delete;
};

/// A proxy that makes each tunnel that it is asked for, whatever host it names, to one port of this machine,
/// and passes on what comes from there as it gathers over 20 ms: so TLS records that the service sends apart
/// come together, reached over TLS in one of the proxy's own records. Given no certificate, it is reached in
/// the clear.
struct GatheringProxy : QTcpServer {
    GatheringProxy(quint16 port, const Certificate* tls) : tls(tls)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this, port] {
            QTcpSocket* client = nextPendingConnection();
            client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auto* service = new QTcpSocket(client);
            auto* gathering = new QTimer(client);
            gathering->setSingleShot(true);
            auto gathered = std::make_shared<QByteArray>();
            connect(gathering, &QTimer::timeout, client,
                    [client, gathered] { client->write(std::exchange(*gathered, {})); });
            connect(service, &QTcpSocket::readyRead, client, [service, gathering, gathered] {
                *gathered += service->readAll();
                if (!gathering->isActive())
                    gathering->start(20);
            });
            connect(service, &QTcpSocket::disconnected, client, [client, service, gathered] {
                client->write(std::exchange(*gathered, {}) + service->readAll());
                client->disconnectFromHost();
            });
            connect(client, &QTcpSocket::readyRead, client, [client, service, port] {
                if (service->state() == QAbstractSocket::UnconnectedState) {
                    // The CONNECT comes whole in one read.
                    client->readAll();
                    service->connectToHost(QHostAddress::LocalHost, port);
                    connect(service, &QTcpSocket::connected, client, [client, service] {
                        service->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                    });
                    return;
                }
                service->write(client->readAll());
            });
        });
    }

    void incomingConnection(qintptr descriptor) override
    {
        if (!tls)
            return QTcpServer::incomingConnection(descriptor);
        addPendingConnection(overTls(*this, descriptor, *tls));
    }

    QByteArray address() const
    {
        return (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + QByteArray::number(serverPort());
    }

    const Certificate* tls;
};

TEST(Http, TakesNothingLeftInsideAProxysTlsForTheNextAnswer)
{
    const Certificate certificate("school.example");
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const QByteArray leftover : {"\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=left"}) {
        // The body and what follows it, each in a TLS record of its own.
        RawServer service(
            [&](QTcpSocket& socket) {
                if (service.requests > 1) {
                    socket.write(replyWith({}, "success=" + QByteArray::number(service.requests)));
                    // The next request finds the tunnel ended, and goes on a new one.
                    if (service.requests == 3)
                        socket.disconnectFromHost();
                    return;
                }
                socket.write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n");
                QTimer::singleShot(50, &socket, [&socket, &leftover] {
                    socket.write("success=1");
                    socket.flush();
                    socket.write(leftover);
                });
            },
            &certificate);
        GatheringProxy proxy(service.serverPort(), &certificate);
        qputenv("https_proxy", proxy.address());
        const QUrl address(QString("https://school.example:%1/script").arg(service.serverPort()));
        Http http;
        for (int request = 1; request <= 4; ++request) {
            EXPECT_EQ(answerTo(http, address), "success=" + QByteArray::number(request))
                << leftover.toPercentEncoding().left(20).data() << ", request " << request;
            QTest::qWait(50);
        }
        EXPECT_EQ(service.requests, 4);
        EXPECT_EQ(service.connections, 3);
    }
    qunsetenv("https_proxy");
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, TakesNothingLeftInsideAProxysTlsOnAConnectionMadeInPlaceOfOneLetGo)
{
    // Each round, the service writes a stray line end on a kept connection while it is idle, so that the next
    // request goes on a new connection, whose TLS objects may take the addresses of those let go; that reply
    // brings a whole unasked answer in a record of its own, which the proxy passes on with the body, and the
    // next request must still get its own answer. Each request names itself, and its answer names it. Each
    // request waits until what was written before it has had time to come, so that no byte of it can
    // follow the request out.
    const MappedBlocks reusedAddresses;
    const Certificate certificate("school.example");
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const auto& [proxyTls, rounds] :
         {std::pair{&certificate, 40}, std::pair{static_cast<const Certificate*>(nullptr), 5}}) {
        int strayLineEnds = 0;
        RawServer service(
            [&](QTcpSocket& socket) {
                const QByteArray request = service.head.split(' ').value(1).split('=').value(1);
                const QByteArray body = "success=" + request;
                if (request.toInt() % 2 == 1) {
                    socket.write(replyWith({}, body));
                    QTimer::singleShot(50, &socket, [&socket, &strayLineEnds] {
                        socket.write("\r\n");
                        ++strayLineEnds;
                    });
                    return;
                }
                socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\n\r\n");
                QTimer::singleShot(50, &socket, [&socket, body] {
                    socket.write(body);
                    socket.flush();
                    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=left");
                });
            },
            &certificate);
        GatheringProxy proxy(service.serverPort(), proxyTls);
        qputenv("https_proxy", proxy.address());
        Http http;
        QByteArrayList wrong;
        for (int request = 1; request <= 2 * rounds + 1; ++request) {
            const QByteArray number = QByteArray::number(request);
            const QUrl address(QString("https://school.example:%1/script?request=%2")
                                   .arg(service.serverPort())
                                   .arg(request));
            if (const Answer answer = answerTo(http, address); answer != "success=" + number)
                wrong += number + ": " + answer.value_or("nothing");
            if (request % 2 == 1) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return strayLineEnds == (request + 1) / 2; }));
            }
            QTest::qWait(100);
        }
        EXPECT_TRUE(wrong.isEmpty()) << "through " << proxy.address().data() << ", of " << 2 * rounds + 1
                                     << " requests, these got another's answer: " << wrong.join(", ").data();
        EXPECT_EQ(service.requests, 2 * rounds + 1) << proxy.address().data();
    }
    qunsetenv("https_proxy");
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, TakesNothingThatAnOpensslServerWrotePastAnAnswerForTheNext)
{
    // It sends what it is given to write as it comes, each piece in a record of its own, over one connection
    // at a time.
    const Certificate certificate;
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const char* version : {"-tls1_2", "-tls1_3"}) {
        for (const QByteArray leftover :
             {"\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nsuccess=left"}) {
            OpensslServer server(certificate, {version});
            Http http;
            for (int request = 1; request <= 2; ++request) {
                std::optional<Answer> outcome;
                http.post(server.address(), "text/plain", "a=1",
                          [&](const Answer& answer) { outcome.emplace(answer); });
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    server.said += server.process.readAllStandardOutput();
                    return server.said.count("POST / HTTP/1.1") == request;
                }));
                const QByteArray body = "success=" + QByteArray::number(request);
                server.process.write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n");
                QTest::qWait(50);
                server.process.write(request == 1 ? body + leftover : body);
                EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
                EXPECT_EQ(outcome.value_or(std::nullopt), body)
                    << version << ", " << leftover.toPercentEncoding().left(20).data() << ", request "
                    << request;
            }
        }
    }
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, ResumesTheTlsSessionOnANewConnection)
{
    // Says of each connection whether it resumed a session.
    const Certificate certificate;
    const OpensslServer server(certificate, {"-www"});

    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    Http http;
    EXPECT_TRUE(answerTo(http, server.address(), false).value_or("").contains("\nNew, TLS"));
    EXPECT_TRUE(answerTo(http, server.address(), false).value_or("").contains("\nReused, TLS"));
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, LoadsTheTrustStoreOnce)
{
    const Certificate certificate;
    const OpensslServer server(certificate, {"-www"});
    const QTemporaryDir folder;
    const QString trusted = folder.filePath("trusted.pem");
    ASSERT_TRUE(QFile::copy(certificate.file, trusted));

    qputenv("SSL_CERT_FILE", trusted.toLocal8Bit());
    Http http;
    EXPECT_TRUE(answerTo(http, server.address(), false));
    // Each request comes on a new connection, which is given the store already loaded.
    QFile::remove(trusted);
    EXPECT_TRUE(answerTo(http, server.address(), false));
    qunsetenv("SSL_CERT_FILE");
}

/// In place of the system's trust store, for this thread and those that it starts, one that holds that
/// certificate alone: a folder mounted over Debian's in a mount namespace of the thread's own. Made only
/// where this machine lets a test make a namespace.
class SystemTrustStore {
public:
    explicit SystemTrustStore(const Certificate& certificate)
        : m_original(open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC))
    {
        if (!QFile::copy(certificate.file, m_folder.filePath("ca-certificates.crt")) ||
            QProcess::execute("openssl", {"rehash", m_folder.path()}) != 0 || m_original < 0 ||
            unshare(CLONE_NEWNS) != 0)
            return;
        m_isInside = true;
        // Nothing mounted here may reach the rest of the machine.
        m_isMade = mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount(qPrintable(m_folder.path()), "/etc/ssl/certs", nullptr, MS_BIND, nullptr) == 0;
    }

    ~SystemTrustStore()
    {
        if (m_isInside) {
            EXPECT_EQ(setns(m_original, CLONE_NEWNS), 0);
        }
        if (m_original >= 0)
            close(m_original);
    }

    SystemTrustStore(const SystemTrustStore&) = delete;
    SystemTrustStore& operator=(const SystemTrustStore&) = delete;

    bool isMade() const { return m_isMade; }

private:
    const QTemporaryDir m_folder;
    const int m_original;
    bool m_isInside = false;
    bool m_isMade = false;
};

TEST(Http, TrustsTheFileThatSslCertFileNamesInPlaceOfTheSystemsStore)
{
    const Certificate system("system");
    const Certificate other("other");
    const SystemTrustStore store(system);
    if (!store.isMade())
        GTEST_SKIP() << "no mount namespace can be made here";

    struct Case {
        const Certificate* named;
        bool throughProxy;
        bool isTaken;
    };
    for (const auto& [named, throughProxy, isTaken] : {
             Case{nullptr, false, true},
             Case{&other, false, false},
             Case{&system, false, true},
             Case{nullptr, true, true},
             Case{&other, true, false},
         }) {
        // Writes out the request, or the proxy's CONNECT, when the certificate that it shows is taken.
        OpensslServer server(system, {});
        if (named)
            qputenv("SSL_CERT_FILE", named->file.toLocal8Bit());
        if (throughProxy)
            qputenv("https_proxy", "https://127.0.0.1:" + server.port);
        const QByteArray told = throughProxy ? "CONNECT school.example:443 " : "GET / HTTP/1.1";
        bool isAnswered = false;
        {
            Http http;
            http.get(throughProxy ? QUrl("https://school.example/app/") : server.address(),
                     [&](const Answer&) { isAnswered = true; });
            EXPECT_TRUE(QTest::qWaitFor([&] {
                server.said += server.process.readAllStandardOutput();
                return isAnswered || server.said.contains(told);
            }));
        }
        EXPECT_EQ(server.said.contains(told), isTaken) << "SSL_CERT_FILE "
                                                       << (!named            ? "unset"
                                                           : named == &other ? "another's"
                                                                             : "the system's")
                                                       << (throughProxy ? ", through a proxy" : "");
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("https_proxy");
    }
}

/// Ways in which a service ends an idle connection: over TLS a close_notify, or a bare FIN, a last answer, a
/// reset.
void closeNotify(QTcpSocket& socket)
{
    socket.disconnectFromHost();
}

void bareFin(QTcpSocket& socket)
{
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
}

/// A service's last answer on a connection that it ends for being idle.
constexpr char timedOutAnswer[] =
    "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void timedOut(QTcpSocket& socket)
{
    socket.write(timedOutAnswer);
    socket.flush();
    socket.disconnectFromHost();
}

void reset(QTcpSocket& socket)
{
    const linger now{1, 0};
    setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    socket.abort();
}

/// Answers each request on a connection kept open, and ends the connection in its own way once it has
/// been idle for a second, as a service does at its keep-alive time-out.
std::function<void(QTcpSocket&)> answerAndEndWhenIdle(std::function<void(QTcpSocket&)> end)
{
    return [end](QTcpSocket& socket) {
        answerAndKeepOpen(socket);
        auto* idle = socket.findChild<QTimer*>("idle");
        if (!idle) {
            idle = new QTimer(&socket);
            idle->setObjectName("idle");
            idle->setSingleShot(true);
            QObject::connect(idle, &QTimer::timeout, &socket, [&socket, end] { end(socket); });
        }
        idle->start(1000);
    };
}

TEST(Http, ReachesTheServiceOnceAfterAPausePastItsKeepAliveTime)
{
    const Certificate certificate;
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const bool isPost : {true, false}) {
        RawServer notifying(answerAndEndWhenIdle(closeNotify), &certificate);
        RawServer finishing(answerAndEndWhenIdle(bareFin), &certificate);
        RawServer answering(answerAndEndWhenIdle(timedOut));
        for (const auto& [server, address, end] :
             std::initializer_list<std::tuple<RawServer*, QUrl, const char*>>{
                 {&notifying, notifying.address(), "a TLS close_notify"},
                 {&finishing, finishing.address(), "a bare FIN over TLS"},
                 {&answering, answering.address(), "a last answer, 408"}}) {
            Http http;
            EXPECT_EQ(answerTo(http, address, isPost), "success=true") << end;
            QTest::qWait(1600);
            EXPECT_EQ(answerTo(http, address, isPost), "success=true") << end << isPost;
            EXPECT_EQ(server->requests, 2) << end << isPost;
            EXPECT_EQ(server->connections, 2) << end << isPost;
        }
    }
    qunsetenv("SSL_CERT_FILE");
}

/// Sends as many requests side by side to each server as the layer keeps connections, so that each is kept
/// open; to every server at once, so that all are kept for as long.
void fillKeptConnections(const std::vector<std::pair<Http*, RawServer*>>& peers)
{
    int answered = 0;
    for (const auto& [http, server] : peers) {
        for (int request = 0; request < Http::keptConnections; ++request)
            http->get(server->address(), [&](const Answer& answer) { answered += answer == "success=true"; });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered == int(peers.size()) * Http::keptConnections; }));
    for (const auto& [http, server] : peers)
        EXPECT_EQ(server->connections, Http::keptConnections);
}

TEST(Http, ReachesTheServiceOnceAfterAPauseThatEndedEveryKeptConnection)
{
    const auto timedOutAndReset = [](QTcpSocket& socket) {
        socket.write(timedOutAnswer);
        socket.flush();
        reset(socket);
    };
    struct Case {
        const char* end;
        std::function<void(QTcpSocket&)> how;
        bool isTls;
    };
    const std::vector<Case> cases{
        {"a TLS close_notify", closeNotify, true},
        {"a FIN", bareFin, false},
        {"a FIN over TLS", bareFin, true},
        {"a reset", reset, false},
        {"a reset over TLS", reset, true},
        {"a 408, then a close", timedOut, false},
        {"a 408, then a close_notify", timedOut, true},
        {"a 408, then a reset", timedOutAndReset, false},
    };
    const Certificate certificate;
    qputenv("SSL_CERT_FILE", certificate.file.toLocal8Bit());
    for (const bool isPost : {true, false}) {
        // Side by side, so that one pause serves every case.
        std::vector<std::unique_ptr<RawServer>> servers;
        std::vector<std::unique_ptr<Http>> https;
        std::vector<std::pair<Http*, RawServer*>> peers;
        for (const Case& each : cases) {
            servers.push_back(std::make_unique<RawServer>(answerAndEndWhenIdle(each.how),
                                                          each.isTls ? &certificate : nullptr));
            https.push_back(std::make_unique<Http>());
            peers.emplace_back(https.back().get(), servers.back().get());
        }
        fillKeptConnections(peers);
        QTest::qWait(1600);
        std::vector<std::optional<Answer>> answers(cases.size());
        for (size_t index = 0; index < cases.size(); ++index) {
            const auto keep = [&answers, index](const Answer& answer) { answers[index].emplace(answer); };
            isPost ? https[index]->post(servers[index]->address(), "text/plain", "a=1", keep)
                   : https[index]->get(servers[index]->address(), keep);
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return std::ranges::all_of(answers, [](const auto& answer) { return answer.has_value(); });
            },
            20'000));
        QTest::qWait(100);
        for (size_t index = 0; index < cases.size(); ++index) {
            EXPECT_EQ(answers[index].value_or(std::nullopt), "success=true")
                << cases[index].end << ", " << (isPost ? "POST" : "GET");
            EXPECT_EQ(servers[index]->requests, Http::keptConnections + 1)
                << cases[index].end << ", " << (isPost ? "POST" : "GET");
        }
    }
    qunsetenv("SSL_CERT_FILE");
}

TEST(Http, LeavesTheTransfersUnderWayAloneWhenAKeptConnectionEnds)
{
    // Of the connections kept, all but one take a long reply; that one the service ends with a last answer
    // as the long replies begin, so that their bytes wait on the others as a request goes out.
    constexpr qsizetype length = 4 << 20;
    constexpr int busy = Http::keptConnections - 1;
    std::vector<QTcpSocket*> streaming;
    RawServer server([&](QTcpSocket& socket) {
        if (!server.head.startsWith("GET /long "))
            return answerAndKeepOpen(socket);
        streaming.push_back(&socket);
        if (int(streaming.size()) < busy)
            return;
        for (QTcpSocket* idle : server.findChildren<QTcpSocket*>()) {
            if (idle->state() == QAbstractSocket::ConnectedState && !std::ranges::count(streaming, idle)) {
                timedOut(*idle);
            }
        }
        for (QTcpSocket* each : streaming)
            each->write(replyWith({}, QByteArray(length, '7')));
    });
    Http http;
    fillKeptConnections({{&http, &server}});
    QUrl longReply = server.address();
    longReply.setPath("/long");
    int whole = 0;
    int ended = 0;
    for (int request = 0; request < busy; ++request) {
        http.get(longReply, [&](const Answer& answer) {
            ++ended;
            whole += answer.value_or("").size() == length;
        });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return int(streaming.size()) == busy; }));
    EXPECT_EQ(answerTo(http, server.address()), "success=true");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended == busy; }, 20'000));
    EXPECT_EQ(whole, busy);
    EXPECT_EQ(server.requests, Http::keptConnections + busy + 1);
}

/// Lookups of this name hang until the test lets them go, and ask nothing of any network.
constexpr const char* hangingName = "hanging-lookup.invalid";
std::mutex lookupMutex;
std::condition_variable lookupChange;
bool isLookingUp = false;
bool isLookupReleased = false;

TEST(Http, EndsAtOnceDuringANameLookup)
{
    // The hanging lookup below stands in for the system's; without it, the name would go to a resolver.
    ASSERT_EQ(dlsym(RTLD_DEFAULT, "getaddrinfo"), reinterpret_cast<void*>(&getaddrinfo));
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "http_proxy"})
        qunsetenv(name);

    auto http = std::make_unique<Http>();
    http->get(QUrl(QString("https://%1/").arg(hangingName)), {});
    EXPECT_TRUE(QTest::qWaitFor([] {
        const std::scoped_lock lock(lookupMutex);
        return isLookingUp;
    }));

    QElapsedTimer clock;
    clock.start();
    http.reset();
    EXPECT_LT(clock.elapsed(), 500);

    const std::scoped_lock lock(lookupMutex);
    isLookupReleased = true;
    lookupChange.notify_all();
}

} // namespace

extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found)
{
    if (name && std::string_view(name) == hangingName) {
        std::unique_lock lock(lookupMutex);
        isLookingUp = true;
        lookupChange.notify_all();
        lookupChange.wait_for(lock, std::chrono::seconds(5), [] { return isLookupReleased; });
        return EAI_NONAME;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (name && std::string_view(name) == nearbyName)
        return system("127.0.0.1", service, hints, found);
    return system(name, service, hints, found);
}
