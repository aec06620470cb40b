/*
 * Runs the built programs and the build script as separate processes and judges them by exit
 * codes, output and files. The first test fills a data folder, starts the service on it, points
 * the drive program at the address the service prints, and then sends commands and reads replies
 * one line at a time. The second runs the build script with missing, unknown and help arguments
 * and checks its usage text.
 */
#include "support/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Waits until a whole line is there, as one wait may bring only part of it. Each wait lasts at
// most 60 seconds; when one fails, what has arrived is returned, which may be empty.
QByteArray nextLine(QProcess& process)
{
    while (!process.canReadLine() && process.waitForReadyRead(60'000)) {
    }
    return process.readLine().trimmed();
}

TEST(Programs, AStudentWhoJoinsWhileTheServiceRunsIsOnTheDrivenRegister)
{
    const QTemporaryDir folder;
    // The line is split at each space, so no argument in it may hold one. The folder is added as
    // an item of its own and may.
    const auto localservice = [&](const QString& line) {
        return QProcess::execute(PROGRAMS "localservice", line.split(' ')
                                                              << "--data" << folder.filePath("school"));
    };
    ASSERT_EQ(localservice("sample"), 0);
    EXPECT_NE(localservice("sample"), 0);
    EXPECT_FALSE(QFileInfo(folder.filePath("school/school.db")).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther));

    QProcess service;
    // Port 0 lets the system pick a free port, so the address is known only from the line that the
    // service prints. Reading it below also holds back the drive program until the service has
    // announced itself.
    service.start(PROGRAMS "localservice", {"serve", "--data", folder.filePath("school"), "--port", "0"});
    QProcess drive;
    drive.start(PROGRAMS "drive", {"--service", nextLine(service), "--data", folder.path()});
    // Reads one reply for each command, which keeps the two in step. A command with nothing to
    // report answers with an empty object, a failed one with an "error" key.
    const auto command = [&](const QString& line) {
        drive.write(line.toUtf8() + '\n');
        return QJsonDocument::fromJson(nextLine(drive)).object();
    };

    // Both run as further processes on the same data folder while the service is up, so it has to
    // pick up what they store.
    EXPECT_EQ(localservice("student create --centre DEMO --user AAA --password 1 --year 10"), 0);
    EXPECT_EQ(localservice("student join --centre DEMO --user AAA --subject MATHS --class 10A"), 0);
    const auto focus = [&] { return command("screen")["focus"].toString(); };
    EXPECT_EQ(focus(), "loginmovie.logincentreid");
    // Backspace makes XDEMOX into XDEMO, Home goes to its start, Delete leaves DEMO, and Tab moves
    // the focus on to the user id.
    for (const char* line :
         {"type loginmovie.logincentreid XDEMOX", "key Backspace", "key Home", "key Delete", "key Tab"})
        EXPECT_TRUE(command(line).isEmpty()) << line;
    EXPECT_EQ(command("get loginmovie.logincentreid")["text"].toString(), "DEMO");
    EXPECT_EQ(focus(), "loginmovie.loginuserid");
    command("key Backtab");
    EXPECT_EQ(focus(), "loginmovie.logincentreid");

    for (const char* line : {"type loginmovie.loginuserid TEACHER", "type loginmovie.loginpassword 1234",
                             "key Return", "settle", "key Tab"})
        EXPECT_TRUE(command(line).isEmpty()) << line;
    EXPECT_EQ(command("screen")["screen"].toInt(), 10) << "Return pressed the sign-in button";
    EXPECT_EQ(command("get " + focus())["text"].toString(), "Sign out");

    for (const char* line : {"press subject2.subject", "advance 2", "down classmenu.myrevision",
                             "move 100.5 200", "up 100.5 200", "settle"})
        EXPECT_TRUE(command(line).isEmpty()) << line;

    // Compares the whole object, so a further key in the reply would fail too.
    EXPECT_EQ(command("screen"), (QJsonObject{{"screen", 22}, {"blocked", false}, {"focus", ""}}));
    EXPECT_EQ(command("get progresstrackerhome.student1.studentname")["text"].toString(), "AAA");
    // The space in the file name checks that the path is not cut at it.
    EXPECT_TRUE(command("shot " + folder.filePath("a shot.png")).isEmpty());
    for (const char* line :
         {"get student1", "press starweek.submitdate", "advance soon", "dance", "key F1", "key"})
        EXPECT_TRUE(command(line).contains("error")) << line;

    // The drive program ends when its input does; the service reads none here and is told to
    // terminate. It must handle that request, since death by a signal is not a NormalExit.
    drive.closeWriteChannel();
    service.terminate();
    for (QProcess* process : {&drive, &service})
        EXPECT_TRUE(process->waitForFinished() && process->exitStatus() == QProcess::NormalExit &&
                    process->exitCode() == 0);
}

TEST(Programs, TheBuildScriptSaysWhatItTakesWhenItIsNotGivenAPresetItKnows)
{
    QFile file(SOURCES "CMakePresets.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList presets;
    // Taken from the presets file, so that a preset added there must also appear in the usage
    // text.
    for (const QJsonValue preset : QJsonDocument::fromJson(file.readAll())["configurePresets"].toArray())
        presets += preset["name"].toString();
    ASSERT_FALSE(presets.isEmpty());

    struct Case {
        QStringList arguments;
        bool isAsked;
    };
    for (const auto& [arguments, isAsked] :
         {Case{{}, false}, Case{{"no-such-preset"}, false}, Case{{"no-such-preset", "teacherapp"}, false},
          Case{{"--help"}, true}, Case{{"-h"}, true}}) {
        QProcess build;
        build.start(SOURCES "scripts/build", arguments);
        ASSERT_TRUE(build.waitForFinished(10'000)) << arguments.join(' ').toStdString();
        // Asked for, the usage is the answer; else it says why the script stopped, where errors go.
        const QString said = isAsked ? build.readAllStandardOutput() : build.readAllStandardError();
        const auto what = [&] {
            return "scripts/build " + arguments.join(' ').toStdString() + ":\n" + said.toStdString();
        };
        // Checks both ways: help must exit with 0, and a missing or unknown preset must not.
        EXPECT_EQ(build.exitStatus() == QProcess::NormalExit && build.exitCode() == 0, isAsked) << what();
        EXPECT_TRUE(said.contains("scripts/build PRESET [TARGET...]")) << what();
        for (const QString& name :
             presets + QStringList{"teacherapp", "localservice", "drive", "bench", "_tests"})
            EXPECT_TRUE(said.contains(name)) << name.toStdString() << " in " << what();
        // value(0) gives an empty string when there are no arguments, where indexing would be out
        // of range.
        if (arguments.value(0) == "no-such-preset") {
            EXPECT_TRUE(said.contains("no preset called no-such-preset")) << what();
        }
    }
}

} // namespace
