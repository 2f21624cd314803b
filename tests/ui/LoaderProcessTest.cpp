// The loader program in a process of its own, on a module served over hid-socket by this test: it reads the
// whole module, ends the exchange, and renders its filled Main Screen.
#include "EmulatorSocketServer.h"
#include "ModuleEmulator.h"
#include "SpinUntil.h"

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
