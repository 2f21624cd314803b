// qelctl's device commands: in-process against the emulated module, and as separate processes, qelctl
// talking to qel-emulator over hid-socket.

#include "CommandRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The emulated module that most cases below run; its read-out gives 348 answers, and the counts
// that follow rely on that.
const QString Product = QStringLiteral("QEL4M v.4005");

} // namespace

TEST(DeviceCommands, InfoNamesTheModule)
{
    // The firmware line is taken from the product string: "QEL3M v.2030" reports firmware 2030.
    const CommandRun r = runQelctl({"--emulate", "QEL3M v.2030", "info"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("product:  QEL3M v.2030"));
    EXPECT_TRUE(r.out.contains("firmware: 2030"));
}

TEST(DeviceCommands, ReadoutPrintsEveryAnswerAndTheCount)
{
    // Options may stand after the command words as well as before them.
    const CommandRun r = runQelctl({"readout", "--emulate", Product});
    // An ASSERT, not an EXPECT: a failed run would leave too few lines for the indexing below.
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // 348 answer lines plus the closing "items:" line make 349, so lines[347] is the last answer.
    // Splitting with SkipEmptyParts keeps the trailing newline from adding an empty entry.
    ASSERT_EQ(lines.size(), 349);
    EXPECT_TRUE(lines.first().startsWith("0x80 OnConnectionString"));
    EXPECT_TRUE(lines[347].startsWith("0xa0 OnVoiceLanguageName"));
    EXPECT_TRUE(lines.last().startsWith("items: 348, time: "));
}

// One run against a module that demands "1234". The extra arguments go after the command words,
// and code is the expected exit status. An empty message always matches, because
// QString::contains("") is true.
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
        // "--emulate-password" sets the password that the emulated module demands. "--password" is
        // what qelctl offers it.
        const CommandRun r =
            runQelctl(QStringList{"--emulate", Product, "--emulate-password", "1234", "readout"} + c.extra);
        // A missing or refused password ends with exit code 2, not the usage code 1.
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        if (c.code == 0) {
            EXPECT_TRUE(r.out.contains("items: 348"));
        }
    }
}

// A command line is seen by every local user: the passwords also come from standard input (--NAME-stdin) and
// from the environment (QEL_NAME). The command line wins, then standard input, then the environment; qelctl
// runs as a process of its own here, with its own input and environment.
TEST(DeviceCommands, PasswordsComeFromStandardInputOrTheEnvironment)
{
    // When code is 0, said is looked for on standard output; otherwise it is looked for on
    // standard error. In the QEL_EMULATE_PASSWORD case no --password is given, so the module
    // demanding one shows that the variable reached the emulation.
    const struct
    {
        const char* name;
        QStringList args; // after "--emulate PRODUCT readout"
        QByteArray input;
        QStringList environment; // NAME=VALUE
        int code;
        const char* said;
    } cases[] = {
        {"standard input", {"--emulate-password", "1234", "--password-stdin"}, "1234\n", {}, 0, "items: 348"},
        {"standard input without a line break",
         {"--emulate-password", "1234", "--password-stdin"},
         "1234",
         {},
         0,
         "items: 348"},
        {"a wrong one on standard input",
         {"--emulate-password", "1234", "--password-stdin"},
         "4321\n",
         {},
         2,
         "refused the USB password"},
        {"environment", {"--emulate-password", "1234"}, {}, {"QEL_PASSWORD=1234"}, 0, "items: 348"},
        {"a wrong one in the environment",
         {"--emulate-password", "1234"},
         {},
         {"QEL_PASSWORD=4321"},
         2,
         "refused the USB password"},
        {"command line before environment",
         {"--emulate-password", "1234", "--password", "1234"},
         {},
         {"QEL_PASSWORD=4321"},
         0,
         "items: 348"},
        {"standard input before environment",
         {"--emulate-password", "1234", "--password-stdin"},
         "1234\n",
         {"QEL_PASSWORD=4321"},
         0,
         "items: 348"},
        {"the emulated module's from the environment",
         {},
         {},
         {"QEL_EMULATE_PASSWORD=1234"},
         2,
         "demands its USB password"},
        {"the emulated module's from standard input",
         {"--emulate-password-stdin", "--password", "1234"},
         "1234",
         {},
         0,
         "items: 348"},
        {"both forms of one option", {"--password", "1234", "--password-stdin"}, "1234", {}, 1, "exclude each other"},
        {"two options on one input",
         {"--emulate-password-stdin", "--password-stdin"},
         "1234",
         {},
         1,
         "only one option can read standard input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The child starts from this process's environment. Each NAME=VALUE is split at its first
        // '=', and section('=', 1) keeps any later '=' in the value.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : c.environment)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QProcess qelctl;
        qelctl.setProcessEnvironment(environment);
        qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"), QStringList{"--emulate", Product, "readout"} + c.args);
        ASSERT_TRUE(qelctl.waitForStarted(5000));
        // Closing the write channel gives the child the end of its input. The "without a line
        // break" cases need that to end their password.
        qelctl.write(c.input);
        qelctl.closeWriteChannel();
        ASSERT_TRUE(qelctl.waitForFinished(30000));
        const QString out = QString::fromUtf8(qelctl.readAllStandardOutput());
        const QString err = QString::fromUtf8(qelctl.readAllStandardError());
        EXPECT_EQ(qelctl.exitCode(), c.code) << err.toStdString();
        // Exit code 1 comes before any device is opened, so "exclude each other" and "only one
        // option can read standard input" are usage errors.
        EXPECT_TRUE((c.code == 0 ? out : err).contains(QLatin1String(c.said))) << err.toStdString();
    }

    // The environment's emulation passwords serve --emulate only: against another module they are no error.
    QTemporaryDir dir;
    // This is a fresh environment, not the last case's. Only QEL_EMULATE_PASSWORD is added.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QEL_EMULATE_PASSWORD", "1234");
    QProcess qelctl;
    qelctl.setProcessEnvironment(environment);
    qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"), {"--hid-socket", dir.filePath("nobody"), "info"});
    ASSERT_TRUE(qelctl.waitForFinished(30000));
    // Exit 2 is the missing-socket device error. A usage error from the emulation password would
    // have been 1.
    EXPECT_EQ(qelctl.exitCode(), 2) << qelctl.readAllStandardError().toStdString();
}

TEST(DeviceCommands, BadOptionsAreUsageErrors)
{
    // Each line should end with usage code 1. The lines are: --emulate without its product;
    // --emulate with --hid-socket together; an extra word after the command; a non-numeric
    // timeout; an emulation password without --emulate; an unknown command.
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
    // The 300 ms timeout keeps the run short. The socket file is never created, since only the
    // temporary folder exists.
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
    // Here the emulated module is firmware 4003, so the read-out below counts 347 items, one fewer
    // than for 4005.
    emulator.start(QStringLiteral(QEL_BIN_DIR "/qel-emulator"),
                   {"--listen", socket, "--product", "QEL4M v.4003", "--password", "pw", "--monitoring", "0"});
    ASSERT_TRUE(emulator.waitForStarted(5000));
    // Waiting for the emulator's first output makes sure the socket exists before qelctl looks for
    // it. Without that wait, qelctl could report "no socket at".
    ASSERT_TRUE(emulator.waitForReadyRead(5000)); // its "listening" line

    QProcess qelctl;
    qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"), {"--hid-socket", socket, "--password", "pw", "readout"});
    ASSERT_TRUE(qelctl.waitForFinished(30000));
    const QString out = QString::fromUtf8(qelctl.readAllStandardOutput());
    EXPECT_EQ(qelctl.exitCode(), 0) << qelctl.readAllStandardError().toStdString();
    // Only the last 200 characters are printed on failure, enough to show the closing count.
    EXPECT_TRUE(out.contains("items: 347")) << out.right(200).toStdString();

    // The emulator would otherwise keep serving after the test. The QProcess destructor would then
    // kill it instead of letting it end on terminate().
    emulator.terminate();
    EXPECT_TRUE(emulator.waitForFinished(5000));
}
