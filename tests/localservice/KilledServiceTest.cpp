/*
 * Kills the local service while four threads post writes to it, and checks that no write it
 * confirmed is lost. Each write carries a number that picks its script, form and count query, so
 * it can be looked up later on its own. Three rounds start the service on the same folder and kill
 * it after a random delay, gathering the numbers answered with success. Then the service must
 * start once more and answer, and its database, read directly after the last kill, must hold each
 * gathered write exactly once.
 */
#include "support/Printers.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <random>
#include <thread>

namespace {

/// A write that the app makes, told apart from all others by its number, and how to find it again.
struct Write {
    const char* path;
    std::string (*form)(int number);
    const char* countSql;
};

// The order must match the words in markOf, since both are indexed by the number modulo the size:
// 7 gives 1, so datenew.php is sent DATE7 and the count looks for DATE7.
const Write writes[] = {
    {"revisionadd3.php",
     [](int number) {
         return "userid=1&subject=MATHS&classname=10A&yeargroup=10&revisionans=A&revisionqu=CARD" +
                std::to_string(number);
     },
     "SELECT count(*) FROM revision_cards WHERE question = ?"},
    {"datenew.php",
     [](int number) {
         return "userid=1&dated=01%2F02%2F27&dated2=27%2F02%2F01&dateevent=DATE" + std::to_string(number);
     },
     "SELECT count(*) FROM important_dates WHERE event = ?"},
    {"websitenew.php",
     [](int number) {
         return "userid=1&subject=MATHS&yeargroup=10&websiteaddress=https%3A%2F%2Fschool.example&websitetitle=SITE" +
                std::to_string(number);
     },
     "SELECT count(*) FROM websites WHERE title = ?"},
};

/// The text that the write with that number stores, and that its count looks for.
std::string markOf(int number)
{
    return std::array{"CARD", "DATE", "SITE"}[number % std::size(writes)] + std::to_string(number);
}

class Service {
public:
    explicit Service(const QString& folder)
    {
        m_process.start(PROGRAMS "localservice", {"serve", "--data", folder, "--port", "0"});
        // A read may bring only part of the line, so this waits for a whole one. If the process
        // ends, or 60 seconds pass without output, the loop stops; an address without a port then
        // gives -1, which the test's check on the port catches.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(60'000)) {
        }
        const QUrl address(QString::fromUtf8(m_process.readLine().trimmed()));
        m_port = address.port();
    }

    int port() const { return m_port; }

    void kill()
    {
        // The process gets no chance to flush or close anything. Waiting for its end keeps the
        // next start on the same folder from overlapping with it.
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    int m_port = 0;
};

TEST(KilledService, KeepsEveryWriteThatItAnsweredTrue)
{
    const QTemporaryDir folder;
    const QString school = folder.filePath("school");
    ASSERT_EQ(QProcess::execute(PROGRAMS "localservice", {"sample", "--data", school}), 0);

    std::minstd_rand random(20261229);
    std::vector<int> answeredTrue;
    // Runs on across threads and rounds, so no number is sent twice and each count at the end can
    // be expected to be exactly 1.
    std::atomic<int> next = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Service service(school);
        ASSERT_GT(service.port(), 0);

        std::mutex mutex;
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer) {
            writers.emplace_back([&] {
                httplib::Client client("127.0.0.1", service.port());
                client.set_connection_timeout(2);
                client.set_read_timeout(5);
                // Until the service is gone, and a few hundred at most.
                for (int sent = 0; sent < 300; ++sent) {
                    const int number = next++;
                    const Write& write = writes[number % std::size(writes)];
                    const auto reply = client.Post(std::string("/") + write.path, write.form(number),
                                                   "application/x-www-form-urlencoded");
                    // Without a reply it is open whether the write was stored, so its number is
                    // not recorded and nothing is expected of it.
                    if (!reply)
                        return;
                    if (reply->status == 200 && reply->body == "success=true") {
                        const std::scoped_lock lock(mutex);
                        answeredTrue.push_back(number);
                    }
                }
            });
        }
        // Gives 20 to 169 milliseconds, so that the kill falls at a different point of the
        // writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 150));
        service.kill();
        // Joins the threads, which hold references to the service and the mutex, before those go
        // out of scope. Coming after the kill, it waits only until each thread's next request
        // fails or its 300 are used up.
        writers.clear();
    }

    // Started again on the same data, it serves, and it has all that it said it had done.
    Service again(school);
    const auto reply = httplib::Client("127.0.0.1", again.port())
                           .Post("/datetotal.php", "userid=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    again.kill();

    SQLite::Database db(folder.filePath("school/school.db").toStdString(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_FALSE(SQLite::Statement(db, "PRAGMA foreign_key_check").executeStep());
    // Keeps the loop below from passing merely because hardly any write was confirmed.
    EXPECT_GT(answeredTrue.size(), 10u);
    for (const int number : answeredTrue) {
        SQLite::Statement count(db, writes[number % std::size(writes)].countSql);
        count.bind(1, markOf(number));
        ASSERT_TRUE(count.executeStep());
        // A lost write would give 0, one stored twice 2.
        EXPECT_EQ(count.getColumn(0).getInt(), 1) << markOf(number);
    }
}

} // namespace
