// Every program under a file-size limit (ulimit -f, prlimit --fsize), started as a shell starts it (SIGXFSZ at
// its default): a write beyond the limit fails with the program's message and the old file stays, instead
// of the system killing the program.

#include "SpinUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

constexpr rlim_t Limit = 4096;

// The program started with the limit and the file-size signal at its default.
void startLimited(QProcess& process, const QString& program, const QStringList& args)
{
    process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{Limit, Limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QEL_BIN_DIR "/") + program, args);
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

// A save larger than the limit: the programs' own saves (a template, a screenshot of each window).
TEST(FileSizeLimit, ASaveBeyondTheLimitIsAMessageAndTheOldFileStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"), dir.filePath("comps.txt")));
    struct Case
    {
        const char* program;
        QStringList args; // the file to save is OUT
    };
    const Case cases[] = {
        {"qelctl",
         {"read", "--emulate", "QEL4M v.4005", "--template", "OUT", "--data=" QEL_DATA_SOURCE_DIR,
          "--settings=" + dir.filePath("Settings.ini"), "--writable", dir.filePath("data")}},
        {"qel4m-loader", {"--emulate", "QEL4M v.4005", "--screenshot", "OUT"}},
        {"tolkar", {"--file", dir.filePath("comps.txt"), "--screenshot", "OUT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const QString out = dir.filePath(QStringLiteral("%1.old").arg(c.program));
        const QByteArray old = "the previous file\n";
        {
            QFile f(out);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        QStringList args = c.args;
        args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
        QProcess process;
        startLimited(process, QString::fromLatin1(c.program), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "not killed by the signal";
        EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
        EXPECT_TRUE(
            err.contains(QStringLiteral("cannot save %1: the file would be too large (file size limit)").arg(out)))
            << err.toStdString();
        EXPECT_EQ(contentOf(out), old);
        EXPECT_EQ(QDir(dir.path()).entryList({QFileInfo(out).fileName() + "*"}, QDir::Files),
                  QStringList{QFileInfo(out).fileName()})
            << "no leftovers";
    }
}

// The emulator writes no file of its own, but its output may go to one: at the limit, it keeps serving.
TEST(FileSizeLimit, TheEmulatorKeepsServingWhenItsOutputFileIsFull)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("emulator.log");
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(Limit, '.'));
    }
    const QString socket = dir.filePath("module.sock");
    QProcess emulator;
    emulator.setStandardOutputFile(log, QIODevice::Append);
    startLimited(emulator, QStringLiteral("qel-emulator"), {"--listen", socket, "--monitoring", "0"});
    ASSERT_TRUE(emulator.waitForStarted(5000));
    ASSERT_TRUE(spinUntil([&] { return QFileInfo::exists(socket) || emulator.state() != QProcess::Running; }, 10000));
    // The "listening" line goes out right after the socket is made.
    spinFor(500);
    EXPECT_EQ(emulator.state(), QProcess::Running) << "exit status " << emulator.exitStatus();
    EXPECT_TRUE(QFileInfo::exists(socket));
    emulator.terminate();
    ASSERT_TRUE(emulator.waitForFinished(5000));
    EXPECT_EQ(emulator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(QFileInfo(log).size(), qint64(Limit)) << "nothing beyond the limit";
}
