// qelctl's device commands: in-process against the emulated module, and as separate processes, qelctl
// talking to qel-emulator over hid-socket.

#include "CommandRun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Product = QStringLiteral("QEL4M v.4005");

} // namespace

TEST(DeviceCommands, InfoNamesTheModule)
{
    const CommandRun r = runQelctl({"--emulate", "QEL3M v.2030", "info"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("product:  QEL3M v.2030"));
    EXPECT_TRUE(r.out.contains("firmware: 2030"));
}

TEST(DeviceCommands, ReadoutPrintsEveryAnswerAndTheCount)
{
    // Options may stand after the command words as well as before them.
    const CommandRun r = runQelctl({"readout", "--emulate", Product});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 349);
    EXPECT_TRUE(lines.first().startsWith("0x80 OnConnectionString"));
    EXPECT_TRUE(lines[347].startsWith("0xa0 OnVoiceLanguageName"));
    EXPECT_TRUE(lines.last().startsWith("items: 348, time: "));
}

struct PasswordCase
{
    const char* name;
    QStringList extra;
    int code;
    const char* message;
};

TEST(DeviceCommands, PasswordIsGivenOnlyFromTheCommandLine)
{
    const PasswordCase cases[] = {
        {"none given", {}, 2, "demands its USB password"},
        {"wrong", {"--password", "4321"}, 2, "refused the USB password"},
        {"right", {"--password", "1234"}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun r =
            runQelctl(QStringList{"--emulate", Product, "--emulate-password", "1234", "readout"} + c.extra);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        if (c.code == 0) {
            EXPECT_TRUE(r.out.contains("items: 348"));
        }
    }
}

TEST(DeviceCommands, BadOptionsAreUsageErrors)
{
    const QStringList cases[] = {
        {"info", "--emulate"},
        {"--emulate", Product, "--hid-socket", "/tmp/x", "info"},
        {"--emulate", Product, "info", "extra"},
        {"--timeout", "soon", "info"},
        {"--emulate-password", "1", "info"},
        {"nonsense"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(runQelctl(args).code, 1);
    }
}

TEST(DeviceCommands, NoModuleIsADeviceError)
{
    QTemporaryDir dir;
    const CommandRun r = runQelctl({"--hid-socket", dir.filePath("nobody"), "--timeout", "300", "info"});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("no socket at")) << r.err.toStdString();
}

// Two programs, two processes: the emulator serves the module over a socket, qelctl reads it out.
TEST(DeviceCommands, QelctlReadsOutQelEmulatorInAnotherProcess)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("module.sock");
    QProcess emulator;
    emulator.start(QStringLiteral(QEL_BIN_DIR "/qel-emulator"),
                   {"--listen", socket, "--product", "QEL4M v.4003", "--password", "pw", "--monitoring", "0"});
    ASSERT_TRUE(emulator.waitForStarted(5000));
    ASSERT_TRUE(emulator.waitForReadyRead(5000)); // its "listening" line

    QProcess qelctl;
    qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"), {"--hid-socket", socket, "--password", "pw", "readout"});
    ASSERT_TRUE(qelctl.waitForFinished(30000));
    const QString out = QString::fromUtf8(qelctl.readAllStandardOutput());
    EXPECT_EQ(qelctl.exitCode(), 0) << qelctl.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("items: 347")) << out.right(200).toStdString();

    emulator.terminate();
    EXPECT_TRUE(emulator.waitForFinished(5000));
}
