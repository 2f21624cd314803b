// The loader program in a process of its own, on a module served over hid-socket by this test: it reads the
// whole module, ends the exchange, and renders its filled Main Screen.
#include "EmulatorSocketServer.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LoaderProcess, ScreenshotAfterAWholeReadOutOverHidSocket)
{
    QTemporaryDir dir;
    qel::emu::ModuleEmulator module;
    EmulatorSocketServer server(module);
    QString error;
    const QString socket = dir.filePath(QStringLiteral("module.sock"));
    ASSERT_TRUE(server.listen(socket, &error)) << error.toStdString();

    const QString png = dir.filePath(QStringLiteral("main.png"));
    QProcess loader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    loader.setProcessEnvironment(env);
    loader.start(QStringLiteral(QEL_BIN_DIR "/qel4m-loader"),
                 {QStringLiteral("--hid-socket"), socket, QStringLiteral("--screenshot"), png});
    ASSERT_TRUE(loader.waitForStarted(5000));
    // This process serves the module while the loader runs.
    ASSERT_TRUE(spinUntil([&] { return loader.state() == QProcess::NotRunning; }, 30000))
        << loader.readAllStandardError().toStdString();
    EXPECT_EQ(loader.exitCode(), 0) << loader.readAllStandardError().toStdString();
    EXPECT_EQ(module.counters().readRequests, 348) << "the whole walk of firmware 4005";
    EXPECT_TRUE(module.endExchangeSeen());
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 800);
}

namespace {

// The loader on an emulated module in its own process, with its per-user folder in dir.
void startLoader(QProcess& loader, const QTemporaryDir& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    loader.setProcessEnvironment(env);
    loader.start(QStringLiteral(QEL_BIN_DIR "/qel4m-loader"),
                 {QStringLiteral("--emulate"), QStringLiteral("QEL4M v.4005")});
}

bool listening(const QTemporaryDir& dir)
{
    return QFileInfo(dir.filePath(QStringLiteral("qel4m-loader.socket"))).exists();
}

// The process that holds the loader's lock: the first line of the lock file.
qint64 lockHolder(const QTemporaryDir& dir)
{
    QFile lock(dir.filePath(QStringLiteral("qel4m-loader.lock")));
    return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
}

} // namespace

// A second start reaches the running loader (no "already running" on standard error) and leaves; a loader
// that was killed leaves a lock and a socket behind, and the next start runs all the same.
TEST(LoaderProcess, ASecondStartReachesTheRunningLoaderEvenAfterOneWasKilled)
{
    QTemporaryDir dir;
    QProcess killed;
    startLoader(killed, dir);
    ASSERT_TRUE(killed.waitForStarted(5000));
    ASSERT_TRUE(spinUntil([&] { return listening(dir); }, 20000)) << killed.readAllStandardError().toStdString();
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(5000));
    ASSERT_TRUE(listening(dir)) << "a killed loader leaves its socket";

    QProcess running;
    startLoader(running, dir);
    ASSERT_TRUE(running.waitForStarted(5000));
    ASSERT_TRUE(spinUntil([&] { return lockHolder(dir) == running.processId(); }, 20000))
        << running.readAllStandardError().toStdString();
    QProcess second;
    for (int start = 0; start < 2; ++start) {
        startLoader(second, dir);
        ASSERT_TRUE(second.waitForStarted(5000));
        ASSERT_TRUE(spinUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(second.readAllStandardError().isEmpty()) << "the second start reached the running loader";
    }
    EXPECT_EQ(running.state(), QProcess::Running) << running.readAllStandardError().toStdString();
    running.kill();
    running.waitForFinished(5000);
}
