// qelctl's read, write and reset: in-process against the emulated module, and across processes against
// qel-emulator.
#include "CidDescriptionFile.h"
#include "CommandRun.h"
#include "CompleteConfiguration.h"
#include "EmulatorSocketServer.h"
#include "EncryptedLineFile.h"
#include "InterruptWatch.h"
#include "LoaderRig.h"
#include "LoaderSettings.h"
#include "ModuleItems.h"
#include "PreparedModule.h"
#include "SpinUntil.h"
#include "TemplateFile.h"
#include "WriteInterrupts.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qel;
using config::ConfigItem;

namespace {

const QString DataOption = QStringLiteral("--data=" QEL_DATA_SOURCE_DIR);

struct Files
{
    QTemporaryDir dir;
    QString settings() const { return QStringLiteral("--settings=") + dir.filePath("Settings.ini"); }
    // A template of the complete configuration with one change.
    QString makeTemplate(const std::function<void(config::ConfigModel&)>& change = {}) const
    {
        config::ConfigModel m;
        m.context().setFirmwareVersion(4005);
        fillModel(m);
        if (change)
            change(m);
        const QString path = dir.filePath("config.tpl");
        EXPECT_TRUE(config::TemplateFile::save(
            path, m, "English", config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase)));
        return path;
    }
};

// One module served over hid-socket, its traffic recorded, for runs of qelctl against it.
struct ServedModule
{
    explicit ServedModule(const Files& files, emu::EmulatorOptions options = {})
        : module(options), socket(files.dir.filePath("module.sock"))
    {
        serveAgain();
    }
    // The server must see its client leave before it goes: a socket torn down with it calls back into it.
    ~ServedModule() { spinFor(100); }
    // A new server for the next client (one client per server); the module keeps what it holds.
    void serveAgain()
    {
        if (server) {
            spinFor(100);
            server.reset();
        }
        server.emplace(module);
        QString error;
        EXPECT_TRUE(server->listen(socket, &error)) << error.toStdString();
    }
    CommandRun run(const QStringList& args, const Files& files)
    {
        const CommandRun r = runQelctl(args + QStringList{"--hid-socket", socket, DataOption, files.settings()});
        serveAgain();
        return r;
    }
    // Command bytes of the output reports, in the order written.
    QList<quint8> commands() const
    {
        QList<quint8> out;
        for (const QByteArray& report : module.outputLog())
            out << quint8(report.at(1));
        return out;
    }
    emu::ModuleEmulator module;
    std::optional<EmulatorSocketServer> server;
    QString socket;
};

constexpr quint8 EndExchange = 0x41;

bool isReadRequest(quint8 command)
{
    return command >= 0x80 && command <= 0xA0;
}

} // namespace

// The 0x41 after the read-out walk (and after the read-back that ends a write or a reset) is queued last;
// the command must not let go of the link before the module has taken it.
TEST(LoaderQelctl, EveryCommandEndsTheExchangeBeforeItExits)
{
    Files f;
    const QString tpl = f.makeTemplate();
    const QStringList files = {DataOption, f.settings()};
    const QStringList commands[] = {{"readout"}, {"read"}, {"write", tpl}, {"reset", "--yes"}, {"diff", tpl}};
    for (QStringList command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        if (command.first() != "readout")
            command += files;
        // A module of its own for each command: one client per server.
        ServedModule served(f);
        const CommandRun r = runQelctl(command + QStringList{"--hid-socket", served.socket});
        ASSERT_NE(r.code, 1) << r.err.toStdString();
        ASSERT_NE(r.code, 2) << r.err.toStdString();
        // The socket's last messages reach the module once this loop runs; a 0x41 dropped at exit never does.
        spinUntil([&] { return !served.commands().isEmpty() && served.commands().last() == EndExchange; }, 2000);
        const QList<quint8> sent = served.commands();
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.last(), EndExchange) << "last command 0x" << std::hex << int(sent.last());
        const qsizetype lastRead = std::find_if(sent.rbegin(), sent.rend(), isReadRequest).base() - sent.begin() - 1;
        EXPECT_GE(lastRead, 0);
        EXPECT_GT(sent.lastIndexOf(EndExchange), lastRead);
    }
}

// Ctrl+C during a write or a reset: the first lets it finish (the module holds the template, the result is
// printed) and the command ends with 130; a second ends at once and says the module's settings are incomplete.
TEST(LoaderQelctl, InterruptsDuringAWriteOrAReset)
{
    struct Case
    {
        QStringList command; // the template is appended to a write
        int interrupts;
        const char* finished; // printed when the write was completed
    };
    const Case cases[] = {{{"write"}, 1, "written "},
                          {{"write"}, 2, "written "},
                          {{"reset", "--yes"}, 1, "factory settings written"},
                          {{"reset", "--yes"}, 2, "factory settings written"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.join(' ').toStdString() + " " + std::to_string(c.interrupts));
        Files f;
        const QString tpl = f.makeTemplate();
        ServedModule served(f);
        bool endedAtOnce = false;
        auto& hooks = qelctl::WriteInterrupts::hooks();
        hooks.writing = [&] {
            for (int i = 0; i < c.interrupts; ++i)
                qelctl::InterruptWatch::inject();
        };
        // In the program the process ends here; in the test the module is pulled so that the write stops.
        hooks.endAtOnce = [&] {
            endedAtOnce = true;
            QTimer::singleShot(0, [&] { served.server.reset(); });
        };
        const CommandRun r = served.run(c.command.first() == "write" ? QStringList{"write", tpl} : c.command, f);
        hooks = {};
        EXPECT_EQ(r.code, 130) << r.out.toStdString() << r.err.toStdString();
        EXPECT_EQ(endedAtOnce, c.interrupts == 2);
        EXPECT_TRUE(r.err.contains("interrupted;")) << r.err.toStdString();
        EXPECT_EQ(r.out.contains(c.finished), c.interrupts == 1) << r.out.toStdString();
        EXPECT_EQ(r.err.contains("the module's settings are incomplete"), c.interrupts == 2) << r.err.toStdString();
        if (c.command.first() == "write" && c.interrupts == 1) {
            EXPECT_EQ(served.run({"diff", tpl}, f).code, 0) << "the write was completed";
        }
    }
    // With --json the document says what the exit code says.
    Files f;
    ServedModule served(f);
    qelctl::WriteInterrupts::hooks().writing = [] { qelctl::InterruptWatch::inject(); };
    const CommandRun r = served.run({"write", f.makeTemplate(), "--json"}, f);
    qelctl::WriteInterrupts::hooks() = {};
    EXPECT_EQ(r.code, 130);
    const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(doc["result"].toString(), "interrupted") << r.out.toStdString();
    EXPECT_EQ(doc["exitCode"].toInt(), 130);
    EXPECT_TRUE(doc.contains("differences")) << "the write's own fields stay";
}

TEST(LoaderQelctl, ReadPrintsTheConfigurationWithSecretsMaskedOrSavesATemplate)
{
    Files f;
    CommandRun r = runQelctl({"--emulate", "QEL4M v.4005", "--emulate-password", "pw", "--password", "pw", "read",
                              DataOption, f.settings()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("module: QEL4M v.4005 SN:QEL000001, firmware 4005"));
    EXPECT_TRUE(r.out.contains("\nUSBPass=********\n")) << r.out.left(400).toStdString();
    EXPECT_FALSE(r.out.contains("USBPass=pw"));

    r = runQelctl({"read", "--emulate", "QEL4M v.4005", "--emulate-password", "pw", "--password", "pw",
                   "--show-secrets", DataOption, f.settings()});
    EXPECT_TRUE(r.out.contains("\nUSBPass=pw\n"));

    const QString out = f.dir.filePath("read.tpl");
    r = runQelctl({"read", "--emulate", "QEL4M v.4005", "--template", out, DataOption, f.settings()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto saved = config::EncryptedLineFile::read(out, "Mubor5Fendix");
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(saved.lines.contains("Language=English"));
    EXPECT_TRUE(saved.lines.contains("ZoneVoiceData0=000000000000000000"));
}

// A module holding what the pages never let arise: output 2 "Arm" as "Biswitch", and user 1 with "SMS
// backup" beside "Call on Alarm". The window's rules give output 2 "Pulse" and clear the call; a template
// saved by qelctl from the same read-out must hold exactly what the window would save.
TEST(LoaderQelctl, ReadTemplateHoldsWhatTheWindowsRulesGive)
{
    const auto configure = [](emu::ModuleEmulator& e) {
        e.setPayload(0x92, 1, 0, QByteArray::fromHex("01010005"));
        e.setPayload(0x8B, 0, 0, QByteArray::fromHex("0044") + moduleitems::padded("37060000001", 15));
        e.setPayload(0x9A, 0, 0, QByteArray::fromHex("0010"));
    };
    Files f;
    emu::EmulatorOptions o;
    o.product = "QEL4M v.4005";
    emu::ModuleEmulator module(o);
    configure(module);
    EmulatorSocketServer server(module);
    QString error;
    const QString socket = f.dir.filePath("module.sock");
    ASSERT_TRUE(server.listen(socket, &error)) << error.toStdString();
    const QString out = f.dir.filePath("read.tpl");
    const CommandRun r = runQelctl({"read", "--hid-socket", socket, "--template", out, DataOption, f.settings()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto saved = config::EncryptedLineFile::read(out, "Mubor5Fendix");
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(saved.lines.contains("OutputSettingsCR1=9")) << "\"Arm\" only pulses";
    EXPECT_TRUE(saved.lines.contains("PnCR0=64")) << "\"SMS backup\" takes \"Call on Alarm\" away";
    EXPECT_TRUE(saved.lines.contains("PnAddCR0=16"));

    // The window's side: the loader's control on the same module, saving as "Save New Template" does.
    LoaderRig rig(o);
    configure(rig.emulator);
    const config::CidLoadResult cid =
        config::CidDescriptionFile::load(QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt"));
    rig.model.setCidDescriptions(cid.descriptions);
    ASSERT_TRUE(rig.waitReadOuts(1));
    rig.controller->userPanel().storeSelected();
    QList<QByteArray> window = config::TemplateFile::buildLines(rig.model, "English");
    EXPECT_EQ(saved.lines, window);
}

// qel-emulator with a fault that gives answers again (each one twice, or every second request answered
// with the answer before it): read and readout end at the first answer given again, saying so, with exit
// 2; no template is written and no answer is printed twice. Both run as processes, so that one that never
// ends is killed by the hang guard.
TEST(LoaderQelctl, ReadAndReadoutEndWithAnErrorWhenTheModuleGivesAnAnswerAgain)
{
    const struct
    {
        const char* fault;
        QStringList option;
    } faults[] = {
        {"every answer twice", {"--answer-twice"}},
        {"the previous answer repeated", {"--repeat-previous-answer", "2"}},
    };
    Files f;
    const QString tpl = f.dir.filePath("read.tpl");
    const QStringList commands[] = {{"read", "--template", tpl, DataOption, f.settings()}, {"readout"}};
    int run = 0;
    for (const auto& fault : faults) {
        for (const QStringList& command : commands) {
            SCOPED_TRACE(fault.fault + (" / " + command.first()).toStdString());
            QFile::remove(tpl);
            const QString socket = f.dir.filePath(QStringLiteral("module%1.sock").arg(++run));
            QProcess emulator;
            emulator.start(QStringLiteral(QEL_BIN_DIR "/qel-emulator"),
                           QStringList{"--listen", socket, "--monitoring", "0"} + fault.option);
            ASSERT_TRUE(emulator.waitForStarted(5000));
            ASSERT_TRUE(emulator.waitForReadyRead(5000)); // its "listening" line

            QProcess qelctl;
            qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"), QStringList{"--hid-socket", socket} + command);
            const bool ended = qelctl.waitForFinished(90000); // a hang guard, far beyond the watchdogs
            if (!ended) {
                qelctl.kill();
                qelctl.waitForFinished(5000);
            }
            emulator.terminate();
            EXPECT_TRUE(emulator.waitForFinished(5000));
            if (!ended) {
                ADD_FAILURE() << "qelctl did not end";
                continue;
            }
            const QString out = QString::fromUtf8(qelctl.readAllStandardOutput());
            const QString err = QString::fromUtf8(qelctl.readAllStandardError());
            EXPECT_EQ(qelctl.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(qelctl.exitCode(), 2) << err.toStdString();
            EXPECT_TRUE(err.contains(QLatin1String("read-out failed"))) << err.toStdString();
            EXPECT_TRUE(err.contains(QRegularExpression(QStringLiteral("answered On\\w+.* again while On\\w+.* was "
                                                                       "asked"))))
                << err.toStdString();
            EXPECT_FALSE(QFile::exists(tpl));
            const QStringList answers = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            EXPECT_EQ(QSet<QString>(answers.begin(), answers.end()).size(), answers.size())
                << "an answer printed twice";
        }
    }
}

TEST(LoaderQelctl, ReadFailsWithoutThePasswordTheModuleDemands)
{
    Files f;
    CommandRun r =
        runQelctl({"read", "--emulate", "QEL4M v.4005", "--emulate-password", "pw", DataOption, f.settings()});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("give it with --password")) << r.err.toStdString();
    r = runQelctl({"read", "--emulate", "QEL4M v.4005", "--emulate-password", "pw", "--password", "no", DataOption,
                   f.settings()});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("refused the USB password")) << r.err.toStdString();
}

TEST(LoaderQelctl, WriteWritesTheTemplateAndVerifiesIt)
{
    Files f;
    const QString tpl = f.makeTemplate();
    const CommandRun r = runQelctl({"write", tpl, "--emulate", "QEL4M v.4005", DataOption, f.settings()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(" 0 differ")) << r.out.toStdString();
}

TEST(LoaderQelctl, WriteChecksFailWithExitOneAndTheirMessage)
{
    Files f;
    const QString tpl = f.makeTemplate([](config::ConfigModel& m) { m.setText(ConfigItem::Channel1Port, ""); });
    const CommandRun r = runQelctl({"write", tpl, "--emulate", "QEL4M v.4005", DataOption, f.settings()});
    EXPECT_EQ(r.code, 1);
    // ChannelIncomplete in English.
    EXPECT_FALSE(r.err.trimmed().endsWith("write:")) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("qelctl write: ")) << r.err.toStdString();
}

TEST(LoaderQelctl, WriteToALockedModuleReportsTheChannelItemsItKeptWithExitThree)
{
    Files f;
    const QString tpl = f.makeTemplate();
    CommandRun r =
        runQelctl({"write", tpl, "--emulate", "QEL4M v.4005", "--emulate-lock", "lk", DataOption, f.settings()});
    EXPECT_EQ(r.code, 3) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("differs: ConnectionString1 (channel 1 address): 10.20.30.40:7001 (template)"))
        << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("usbsecret")) << "secrets stay masked";

    r = runQelctl({"write", tpl, "--emulate", "QEL4M v.4005", "--emulate-lock", "lk", "--unlock", "lk", DataOption,
                   f.settings()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    r = runQelctl({"write", tpl, "--emulate", "QEL4M v.4005", "--emulate-lock", "lk", "--unlock", "bad", DataOption,
                   f.settings()});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("refused the unlock password"));
}

// The unlock password, too, need not stand on the command line: QEL_UNLOCK gives it.
TEST(LoaderQelctl, WriteTakesTheUnlockPasswordFromTheEnvironment)
{
    Files f;
    const QString tpl = f.makeTemplate();
    const QStringList write = {"write",          tpl,  "--emulate", "QEL4M v.4005",
                               "--emulate-lock", "lk", DataOption,  f.settings()};
    qputenv("QEL_UNLOCK", "lk");
    const CommandRun right = runQelctl(write);
    qputenv("QEL_UNLOCK", "bad");
    const CommandRun wrong = runQelctl(write);
    const CommandRun commandLineWins = runQelctl(write + QStringList{"--unlock", "lk"});
    qunsetenv("QEL_UNLOCK");
    EXPECT_EQ(right.code, 0) << right.err.toStdString() << right.out.toStdString();
    EXPECT_EQ(wrong.code, 2);
    EXPECT_TRUE(wrong.err.contains("refused the unlock password")) << wrong.err.toStdString();
    EXPECT_EQ(commandLineWins.code, 0) << commandLineWins.err.toStdString();
}

TEST(LoaderQelctl, ResetNeedsYesAndVerifiesTheFactorySettings)
{
    Files f;
    CommandRun r = runQelctl({"reset", "--emulate", "QEL4M v.4005", DataOption, f.settings()});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("--yes"));
    for (const char* product : {"QEL4M v.1025", "QEL4M v.4002", "QEL4M v.4005"}) {
        r = runQelctl({"reset", "--yes", "--emulate", product, DataOption, f.settings()});
        EXPECT_EQ(r.code, 0) << product << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("factory settings written, 0 items differ")) << product;
    }
}

// A module that held a full configuration: the reset sends numbers, inputs and outputs without storing them in
// the configuration, and the verification compares with what it sent.
TEST(LoaderQelctl, ResetOfAConfiguredModuleVerifiesWhatTheResetSent)
{
    Files f;
    const QString tpl = f.makeTemplate();
    const QString socket = f.dir.filePath("module.sock");
    QProcess emulator;
    emulator.start(QStringLiteral(QEL_BIN_DIR "/qel-emulator"),
                   {"--listen", socket, "--product", "QEL4M v.4005", "--monitoring", "0"});
    ASSERT_TRUE(emulator.waitForStarted(5000));
    ASSERT_TRUE(emulator.waitForReadyRead(5000));

    CommandRun r = runQelctl({"--hid-socket", socket, "write", tpl, DataOption, f.settings()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    r = runQelctl({"--hid-socket", socket, "reset", "--yes", DataOption, f.settings()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("factory settings written, 0 items differ")) << r.out.toStdString();
    r = runQelctl({"--hid-socket", socket, "read", DataOption, f.settings()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\nPhoneNr0=\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("\nPGMPhonenumber0=\n"));
    EXPECT_TRUE(r.out.contains("\nOutputSettingsCR3=8\n"));

    emulator.terminate();
    EXPECT_TRUE(emulator.waitForFinished(5000));
}

// Two programs, two processes: qel-emulator serves the module over a socket, qelctl writes a template.
TEST(LoaderQelctl, WriteToQelEmulatorInAnotherProcess)
{
    Files f;
    const QString tpl = f.makeTemplate();
    const QString socket = f.dir.filePath("module.sock");
    QProcess emulator;
    emulator.start(QStringLiteral(QEL_BIN_DIR "/qel-emulator"),
                   {"--listen", socket, "--product", "QEL4M v.4005", "--monitoring", "0"});
    ASSERT_TRUE(emulator.waitForStarted(5000));
    ASSERT_TRUE(emulator.waitForReadyRead(5000)); // its "listening" line

    QProcess qelctl;
    qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"),
                 {"--hid-socket", socket, "write", tpl, DataOption, f.settings()});
    ASSERT_TRUE(qelctl.waitForFinished(60000));
    const QString out = QString::fromUtf8(qelctl.readAllStandardOutput());
    EXPECT_EQ(qelctl.exitCode(), 0) << qelctl.readAllStandardError().toStdString() << out.toStdString();
    EXPECT_TRUE(out.contains(" 0 differ")) << out.toStdString();

    // A second process reads the module: it holds the template's values.
    qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"),
                 {"--hid-socket", socket, "read", "--show-secrets", DataOption, f.settings()});
    ASSERT_TRUE(qelctl.waitForFinished(60000));
    const QString read = QString::fromUtf8(qelctl.readAllStandardOutput());
    EXPECT_TRUE(read.contains("\nConnectionString1=10.20.30.40:7001\n")) << read.left(300).toStdString();
    EXPECT_TRUE(read.contains("\nUSBPass=usbsecret\n"));
    EXPECT_TRUE(read.contains("\nOwnerName=Owner Name\n"));

    emulator.terminate();
    EXPECT_TRUE(emulator.waitForFinished(5000));
}

// The template's empty key goes out padded with "0", and its SIM PIN is not sent while "Use SIM PIN" is off:
// neither is a difference, and the unsent PIN is listed as kept by the module.
TEST(LoaderQelctl, WriteComparesWhatWasSentInTheModulesForm)
{
    Files f;
    const QString tpl = f.makeTemplate([](config::ConfigModel& m) {
        m.setText(ConfigItem::Channel1Key, "");
        m.setFlag(ConfigItem::SimPinOn, false);
        m.setText(ConfigItem::SimPin, "1234");
    });
    ServedModule served(f);
    const CommandRun r = served.run({"write", tpl}, f);
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(" 0 differ")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("differs:")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("kept by the module: SIM_PIN (SIM PIN)")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("1234")) << "secrets stay masked";
}

// A template value the module could not hold stops the write before anything is sent.
TEST(LoaderQelctl, WriteRefusesATemplateValueTheModuleCannotHold)
{
    Files f;
    const QString tpl =
        f.makeTemplate([](config::ConfigModel& m) { m.setText(ConfigItem::Apn, QByteArray(200, 'a')); });
    ServedModule served(f);
    const QByteArray apnBefore = served.module.payload(0x81);
    const CommandRun r = served.run({"write", tpl}, f);
    EXPECT_NE(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("APN = \""))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("at most 50 characters"))) << r.err.toStdString();
    EXPECT_EQ(served.module.payload(0x81), apnBefore);
    for (quint8 command : served.commands())
        EXPECT_FALSE(command < 0x20) << "a set command was sent: " << int(command);
}

// The previous owner's number in user 6: the write does not send empty numbers, so it says so, fails the
// verification, and with --clear-unused-numbers empties the user as "Clear selected number" does.
TEST(LoaderQelctl, WriteReportsUserNumbersTheModuleKeptAndClearsThemWhenAsked)
{
    Files f;
    const QString tpl = f.makeTemplate([](config::ConfigModel& m) { m.setPhoneEntry(5, {}); });
    ServedModule served(f);
    served.module.setPayload(0x8B, 5, 0, QByteArray::fromHex("0544") + moduleitems::padded("37069999999", 15));

    CommandRun r = served.run({"write", tpl}, f);
    EXPECT_EQ(r.code, 3) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("kept by the module: PhoneNr5 (user 6 number): 37069999999, not in the template; "
                               "--clear-unused-numbers empties it"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("1 user number not in the template")) << r.out.toStdString();

    served.module.clearOutputLog();
    r = served.run({"write", tpl, "--clear-unused-numbers"}, f);
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("cleared: user 6 number")) << r.out.toStdString();
    // The number, its additional flags, then the end of the exchange, after the read-back.
    const QList<quint8> sent = served.commands();
    const QList<QByteArray> log = served.module.outputLog();
    qsizetype clear = -1;
    for (qsizetype i = log.size() - 1; i >= 0 && clear < 0; --i) {
        if (quint8(log[i][1]) == 0x0B && quint8(log[i][2]) == 5)
            clear = i;
    }
    ASSERT_GE(clear, 0);
    ASSERT_GE(sent.size(), clear + 3);
    EXPECT_EQ(sent[clear + 1], 0x1A);
    EXPECT_EQ(sent[clear + 2], EndExchange);
    EXPECT_GT(clear, sent.lastIndexOf(0xA0)) << "after the read-back";

    r = served.run({"read"}, f);
    EXPECT_TRUE(r.out.contains("\nPhoneNr5=\n")) << r.out.toStdString();
}

TEST(LoaderQelctl, DiffComparesWithoutWriting)
{
    Files f;
    const QString tpl = f.makeTemplate();
    ServedModule served(f);
    CommandRun r = served.run({"diff", tpl}, f);
    EXPECT_EQ(r.code, 3) << "a module with factory values" << r.err.toStdString();
    const int storedBefore = served.module.counters().storedSets;
    EXPECT_EQ(storedBefore, 0) << "nothing was written";

    ASSERT_EQ(served.run({"write", tpl}, f).code, 0);
    r = served.run({"diff", tpl}, f);
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.startsWith("equal: ")) << r.out.toStdString();

    const QString other = f.makeTemplate([](config::ConfigModel& m) {
        m.setText(ConfigItem::OwnerName, "New Owner");
        m.setText(ConfigItem::AccessPin, "9876");
    });
    const int stored = served.module.counters().storedSets;
    r = served.run({"diff", other}, f);
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.out.contains("differs: OwnerName (owner name): New Owner (template), Owner Name (module)\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("differs: AccessPIN (access PIN): ******** (template), ******** (module)\n"));
    EXPECT_TRUE(r.out.contains("different: ")) << r.out.toStdString();
    r = served.run({"diff", other, "--show-secrets"}, f);
    EXPECT_TRUE(r.out.contains("differs: AccessPIN (access PIN): 9876 (template), ")) << r.out.toStdString();
    EXPECT_EQ(served.module.counters().storedSets, stored) << "diff writes nothing";
}

// A locked module keeps its channel settings and its USB password: the password, which the write would not
// send, is kept; the channel items, which it would send and the module refuses, differ.
TEST(LoaderQelctl, DiffOfALockedModule)
{
    Files f;
    const QString tpl = f.makeTemplate();
    const CommandRun r =
        runQelctl({"diff", tpl, "--emulate", "QEL4M v.4005", "--emulate-lock", "lk", DataOption, f.settings()});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.out.contains("kept by the module: USBPass (USB password)")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("differs: USBPass"));
    EXPECT_TRUE(r.out.contains("differs: ConnectionString1 (channel 1 address)")) << r.out.toStdString();
}

TEST(LoaderQelctl, JsonOutputParsesBack)
{
    Files f;
    const QString tpl = f.makeTemplate([](config::ConfigModel& m) { m.setPhoneEntry(5, {}); });
    ServedModule served(f);
    served.module.setPayload(0x8B, 5, 0, QByteArray::fromHex("0544") + moduleitems::padded("37069999999", 15));
    const auto parse = [](const CommandRun& r) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.left(300).toStdString();
        return doc.object();
    };

    QJsonObject doc = parse(served.run({"write", tpl, "--json"}, f));
    EXPECT_EQ(doc["version"].toInt(), 1);
    EXPECT_EQ(doc["command"].toString(), "write");
    EXPECT_EQ(doc["result"].toString(), "mismatch");
    EXPECT_EQ(doc["exitCode"].toInt(), 3);
    EXPECT_EQ(doc["module"].toObject()["serial"].toString(), "QEL000001");
    EXPECT_EQ(doc["module"].toObject()["firmware"].toInt(), 4005);
    EXPECT_EQ(doc["staleUsers"].toArray(), QJsonArray{6});
    const QJsonArray kept = doc["keptByModule"].toArray();
    const auto user6 = std::find_if(kept.begin(), kept.end(),
                                    [](const QJsonValue& v) { return v.toObject()["key"].toString() == "PhoneNr5"; });
    ASSERT_NE(user6, kept.end());
    EXPECT_EQ(user6->toObject()["module"].toString(), "37069999999");

    const QString other = f.makeTemplate([](config::ConfigModel& m) {
        m.setPhoneEntry(5, {});
        m.setText(ConfigItem::OwnerName, "New Owner");
    });
    const CommandRun text = served.run({"diff", other}, f);
    EXPECT_EQ(text.code, 3);
    EXPECT_TRUE(text.out.contains(", 1 differs, ")) << text.out.toStdString(); // one, not "1 differ"
    doc = parse(served.run({"diff", other, "--json"}, f));
    EXPECT_EQ(doc["result"].toString(), "mismatch");
    const QJsonArray differences = doc["differences"].toArray();
    ASSERT_EQ(differences.size(), 1) << QJsonDocument(differences).toJson().toStdString();
    EXPECT_EQ(differences[0].toObject()["key"].toString(), "OwnerName");
    EXPECT_EQ(differences[0].toObject()["template"].toString(), "New Owner");

    doc = parse(served.run({"reset", "--yes", "--json"}, f));
    EXPECT_EQ(doc["result"].toString(), "ok");
    EXPECT_EQ(doc["exitCode"].toInt(), 0);

    // Values by their setting's type: numbers and flag words as numbers, switches as true/false, texts,
    // phone numbers and masked secrets as strings.
    served.run({"write", f.makeTemplate()}, f);
    doc = parse(served.run({"read", "--json"}, f));
    EXPECT_EQ(doc["result"].toString(), "ok");
    const QJsonObject configuration = doc["configuration"].toObject();
    EXPECT_TRUE(configuration["PhoneNr0"].isString());
    EXPECT_EQ(configuration["USBPass"].toString(), "********");
    EXPECT_TRUE(configuration["OwnerName"].isString());
    for (const char* number : {"CR", "QEL2CR", "PnCR0", "Sensivity0", "ImpLength0", "KISS_OFF"})
        EXPECT_TRUE(configuration[number].isDouble()) << number;
    EXPECT_TRUE(configuration["SIM_PIN_CB"].isBool());
    EXPECT_TRUE(configuration["WorkMode"].isString()); // a word in the template ("advanced")

    served.serveAgain();
    doc = parse(runQelctl({"info", "--json", "--hid-socket", served.socket}));
    EXPECT_EQ(doc["command"].toString(), "info");
    EXPECT_EQ(doc["result"].toString(), "ok");
    EXPECT_EQ(doc["module"].toObject()["product"].toString(), "QEL4M v.4005");
    EXPECT_EQ(doc["module"].toObject()["serial"].toString(), "QEL000001");
    EXPECT_EQ(doc["module"].toObject()["firmware"].toInt(), 4005);
}

// A failure with --json still prints one document on standard output, with the exit code and the message
// (which also goes to standard error), so that a script's loop never writes an empty file.
TEST(LoaderQelctl, JsonErrorsAreDocumentsWithTheExitCode)
{
    Files f;
    const QString missing = f.dir.filePath("missing.tpl");
    struct Case
    {
        QStringList args;
        int exitCode;
        const char* result;
        const char* message;
    };
    const Case cases[] = {
        {{"write", missing, "--emulate", "QEL4M v.4005"}, 2, "error", "missing.tpl"},
        {{"diff", missing, "--emulate", "QEL4M v.4005"}, 2, "error", "missing.tpl"},
        {{"write", "--emulate", "QEL4M v.4005"}, 1, "usage", "TEMPLATE is missing"},
        {{"reset", "--emulate", "QEL4M v.4005"}, 1, "usage", "confirm with --yes"},
        {{"read", "--hid-socket", f.dir.filePath("none.sock")}, 2, "error", "none.sock"},
        {{"info", "--hid-socket", f.dir.filePath("none.sock")}, 2, "error", "none.sock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QStringList args = c.args + QStringList{"--json"};
        if (c.args.first() != "info")
            args << DataOption << f.settings();
        const CommandRun r = runQelctl(args);
        EXPECT_EQ(r.code, c.exitCode) << r.err.toStdString();
        QJsonParseError error;
        const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
        EXPECT_EQ(doc["version"].toInt(), 1);
        EXPECT_EQ(doc["command"].toString(), c.args.first());
        EXPECT_EQ(doc["result"].toString(), c.result);
        EXPECT_EQ(doc["exitCode"].toInt(), c.exitCode);
        EXPECT_TRUE(doc["error"].toString().contains(c.message)) << doc["error"].toString().toStdString();
        EXPECT_FALSE(doc["error"].toString().contains("--help")) << doc["error"].toString().toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
}

// read --summary: the loader's summary of what the module holds, secrets masked unless asked for.
TEST(LoaderQelctl, ReadPrintsTheSummary)
{
    Files f;
    ServedModule served(f);
    CommandRun r = served.run({"write", f.makeTemplate()}, f);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    r = served.run({"read", "--summary"}, f);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("QEL4M v.4005 settings\nQEL4M v.4005   SN ")) << r.out.left(100).toStdString();
    for (const char* heading : {"User phone numbers", "GPRS Reporting", "Inputs", "Outputs", "Security settings",
                                "GSM Modem Settings", "Alarm server reporting", "Alarm server privacy"})
        EXPECT_TRUE(r.out.contains(QStringLiteral("\n%1\n").arg(QLatin1String(heading)))) << heading;
    EXPECT_TRUE(r.out.contains("Owner Name"));
    const QRegularExpression maskedApn(QStringLiteral("\nAPN password: +\\*{8}\n"));
    const QRegularExpression maskedSimPin(QStringLiteral("\nUse SIM PIN: +\\*{8}\n"));
    EXPECT_TRUE(r.out.contains(maskedApn)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(maskedSimPin));

    r = served.run({"read", "--summary", "--show-secrets"}, f);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("\nAPN password: +pass\n"))));
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("\nUse SIM PIN: +4321\n"))));
    EXPECT_FALSE(r.out.contains("********"));
}

// A PDF needs fonts, which the command has only in its own program (a graphical application object on the
// offscreen platform); run in-process without one it refuses before touching the module.
TEST(LoaderQelctl, ReadWritesTheSummaryAsPdfInItsOwnProcess)
{
    Files f;
    const QString path = f.dir.filePath("summary.pdf");
    const CommandRun inProcess =
        runQelctl({"read", "--emulate", "QEL4M v.4005", "--summary-pdf", path, DataOption, f.settings()});
    EXPECT_EQ(inProcess.code, 1);
    EXPECT_TRUE(inProcess.err.contains("--summary-pdf")) << inProcess.err.toStdString();
    EXPECT_FALSE(QFile::exists(path));

    QProcess qelctl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    qelctl.setProcessEnvironment(environment);
    qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"),
                 {"--emulate", "QEL4M v.4005", "read", "--summary-pdf", path, DataOption, f.settings()});
    ASSERT_TRUE(qelctl.waitForFinished(60000));
    EXPECT_EQ(qelctl.exitCode(), 0) << qelctl.readAllStandardError().toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(pdf.contains("QEL4M v.4005")) << pdf.left(200).toStdString();
    EXPECT_TRUE(pdf.contains("GSM Modem Settings"));
    EXPECT_TRUE(pdf.contains("Alarm server privacy"));

    // A file that cannot be written is a file error; a folder that does not exist is not made.
    qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"),
                 {"--emulate", "QEL4M v.4005", "read", "--summary-pdf", f.dir.filePath("no/such/dir/x.pdf"), DataOption,
                  f.settings()});
    ASSERT_TRUE(qelctl.waitForFinished(60000));
    EXPECT_EQ(qelctl.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(qelctl.readAllStandardError()).contains("does not exist"));
    EXPECT_FALSE(QFileInfo::exists(f.dir.filePath("no")));
}

// readout prints the module's answers as they come: those that carry a password, a PIN or a key are masked
// unless asked for, and every other answer keeps its value.
TEST(LoaderQelctl, ReadoutMasksPasswordsPinsAndKeysUnlessAsked)
{
    Files f;
    ServedModule served(f);
    const struct
    {
        quint8 code;
        quint8 index;
        QByteArray payload; // as the module stores it, index byte first where the item has one
        const char* event;
        const char* value; // as --show-secrets prints it
    } secrets[] = {
        {0x83, 0, moduleitems::padded("apn-secret", 32), "0x83 OnPassword", "Output=\"apn-secret\""},
        {0x87, 0, moduleitems::padded("usb-secret", 16), "0x87 OnUSBPassword", "Output=\"usb-secret\""},
        {0x94, 0, QByteArray::fromHex("2468FFFF"), "0x94 OnAccessPIN", "Data=0x2468ffff"},
        {0x98, 0, moduleitems::padded("8642", 8), "0x98 OnSIMpin", "Output=\"8642\""},
        {0x9C, 0, QByteArray(1, '\0') + "KEY-ONE-01234567", "0x9c OnAES128Key [0,0] Idx=0",
         "Phrase=\"KEY-ONE-01234567\""},
        {0x9C, 1, QByteArray(1, '\1') + "KEY-TWO-01234567", "0x9c OnAES128Key [1,0] Idx=1",
         "Phrase=\"KEY-TWO-01234567\""},
    };
    for (const auto& s : secrets)
        ASSERT_TRUE(served.module.setPayload(s.code, s.index, 0, s.payload)) << s.event;
    const auto readout = [&](const QStringList& extra) {
        const CommandRun r = runQelctl(QStringList{"readout", "--hid-socket", served.socket} + extra);
        served.serveAgain();
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return r.out;
    };
    const auto line = [](const QString& out, const char* event) {
        for (const QString& l : out.split('\n')) {
            if (l.startsWith(QLatin1String(event)))
                return l;
        }
        return QString();
    };

    const QString masked = readout({});
    for (const auto& s : secrets) {
        SCOPED_TRACE(s.event);
        const QString value = QString::fromLatin1(s.value);
        EXPECT_TRUE(line(masked, s.event).endsWith(value.section('=', 0, 0) + "=********"))
            << line(masked, s.event).toStdString();
        EXPECT_FALSE(masked.contains(value.section('=', 1).remove('"'))) << "the value nowhere in the output";
    }
    EXPECT_TRUE(line(masked, "0x81 OnAPN").endsWith("Output=\"internet\"")) << "other answers keep their values";
    EXPECT_TRUE(masked.contains("\nitems: 348, time: "));

    const QString shown = readout({"--show-secrets"});
    for (const auto& s : secrets)
        EXPECT_TRUE(line(shown, s.event).endsWith(QLatin1String(s.value))) << line(shown, s.event).toStdString();
    EXPECT_FALSE(shown.contains("********"));
}

// A module's product and serial reach the terminal, and the files a person reads, with their control
// characters escaped: an escape sequence in a serial must not retitle or clear the installer's terminal.
TEST(LoaderQelctl, ModuleTextsAreEscapedWhereverTheyArePrinted)
{
    Files f;
    emu::EmulatorOptions o;
    o.serial = QStringLiteral("QEL\x1b]0;owned\x07\x1b[2J01");
    const QString escaped = QStringLiteral("QEL\\x1b]0;owned\\x07\\x1b[2J01");
    ServedModule served(f, o);
    const auto clean = [](const CommandRun& r) {
        for (const QString* text : {&r.out, &r.err}) {
            for (QChar c : *text) {
                // Line breaks and the tabs between a CID line's fields are the command's own.
                if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
                    return false;
            }
        }
        return true;
    };
    const QString tpl = f.makeTemplate();
    enum Shows { Text, Json, Nothing };
    const struct
    {
        QStringList args;
        Shows serial;
    } cases[] = {
        {{"info"}, Text},           {{"info", "--json"}, Json}, {{"read"}, Text},
        {{"read", "--json"}, Json}, {{"diff", tpl}, Nothing},   {{"diff", tpl, "--json"}, Json},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QStringList args = c.args + QStringList{"--hid-socket", served.socket};
        if (c.args.first() != "info")
            args << DataOption << f.settings();
        const CommandRun r = runQelctl(args);
        served.serveAgain();
        ASSERT_NE(r.code, 1) << r.err.toStdString();
        ASSERT_NE(r.code, 2) << r.err.toStdString();
        EXPECT_TRUE(clean(r)) << r.out.left(300).toStdString();
        if (c.serial == Json) {
            const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
            const QJsonObject module = doc.contains("module") ? doc["module"].toObject() : doc;
            EXPECT_EQ(module["serial"].toString(), escaped);
        } else if (c.serial == Text) {
            EXPECT_TRUE(r.out.contains(escaped)) << r.out.left(300).toStdString();
        }
    }
}

// --verbose shows the link's log (each command sent, each answer's status) on standard error; without it
// the link says nothing but its warnings.
TEST(LoaderQelctl, VerboseShowsTheLinksLog)
{
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        QProcess qelctl;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        qelctl.setProcessEnvironment(environment);
        QStringList args{"readout", "--emulate", "QEL4M v.4005"};
        if (verbose)
            args << "--verbose";
        qelctl.start(QStringLiteral(QEL_BIN_DIR "/qelctl"), args);
        ASSERT_TRUE(qelctl.waitForFinished(30000));
        EXPECT_EQ(qelctl.exitCode(), 0);
        const QString err = QString::fromUtf8(qelctl.readAllStandardError());
        EXPECT_EQ(err.contains("sent command 0x"), verbose) << err.toStdString();
        EXPECT_EQ(err.contains("received status 0x"), verbose) << err.toStdString();
    }
}

// Every command that waits for a module names the same place and time when none comes.
TEST(LoaderQelctl, EveryCommandSaysTheSameWhenNoModuleComes)
{
    Files f;
    const QString tpl = f.makeTemplate();
    const QStringList files = {DataOption, f.settings()};
    const QStringList commands[] = {{"info"},
                                    {"readout"},
                                    QStringList{"read"} + files,
                                    QStringList{"diff", tpl} + files,
                                    QStringList{"write", tpl} + files,
                                    QStringList{"reset", "--yes"} + files};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        const CommandRun r = runQelctl(command + QStringList{"--timeout", "300"});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, QStringLiteral("qelctl %1: no module found on USB (vendor 6B72, product 4756) within 300 ms\n")
                             .arg(command.first()));
    }
}

// An output file in a folder that does not exist is refused before the module is read; nothing is made.
TEST(LoaderQelctl, OutputInAMissingFolderIsRefusedAndNoFolderIsMade)
{
    Files f;
    const QString missing = f.dir.filePath("missing");
    for (const QString& option : {QStringLiteral("--template"), QStringLiteral("--summary-pdf")}) {
        SCOPED_TRACE(option.toStdString());
        const QString path = missing + "/dir/out.file";
        const CommandRun r = runQelctl(
            {"read", option, path, "--emulate", "QEL4M v.4005", "--timeout", "300", DataOption, f.settings()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(
            r.err,
            QStringLiteral("qelctl read: cannot save %1: the folder %2 does not exist\n").arg(path, missing + "/dir"));
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

// A template prepared without a module for a product: from the start-up values, or from another template;
// a module of that class takes it, and holds what was prepared.
TEST(LoaderQelctl, TemplateNewPreparesATemplateForAProduct)
{
    Files f;
    const QString base = f.dir.filePath("base.tpl");
    {
        config::ConfigModel m;
        config::PreparedModule::prepare(m, "QEL3 v.1024", {});
        m.setText(ConfigItem::Apn, "prepared.example");
        m.setText(ConfigItem::OwnerName, "Prepared");
        m.setText(ConfigItem::AccessPin, "2468");
        ASSERT_TRUE(config::TemplateFile::save(
            base, m, "English", config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase)));
    }
    const QString plain = f.dir.filePath("plain.tpl");
    const QString prepared = f.dir.filePath("prepared.tpl");
    CommandRun r = runQelctl({"template", "new", "--product", "QEL3 v.1024", plain, DataOption, f.settings()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "written " + plain + " for QEL3 v.1024 (firmware 1024)\n");
    r = runQelctl({"template", "new", "--product", "QEL3 v.1024", "--from", base, prepared, DataOption, f.settings()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    emu::EmulatorOptions qel3;
    qel3.product = QStringLiteral("QEL3 v.1024");
    ServedModule served(f, qel3);
    // The start-up values hold no access PIN: the write's check refuses them, as the window's does.
    r = served.run({"write", plain}, f);
    EXPECT_EQ(r.code, 1) << r.err.toStdString() << r.out.toStdString();
    r = served.run({"write", prepared}, f);
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(" 0 differ")) << r.out.toStdString();
    EXPECT_EQ(served.module.payload(0x81, 0, 0).trimmed(), QByteArray("prepared.example"));

    // Without a product, or with text that names none, nothing is written.
    const QString none = f.dir.filePath("none.tpl");
    EXPECT_EQ(runQelctl({"template", "new", none, DataOption, f.settings()}).code, 1);
    EXPECT_EQ(runQelctl({"template", "new", "--product", "a modem", none, DataOption, f.settings()}).code, 1);
    EXPECT_FALSE(QFileInfo::exists(none));
}

// The demo installation's module reports its modem traffic: "log record" keeps it as the loader does, and
// "log show" reads the file back. A module fresh from the factory reports none here, which is an error.
TEST(LoaderQelctl, LogRecordKeepsTheModemTrafficOfAnInstalledModule)
{
    Files f;
    const QString log = f.dir.filePath("demo.gsl");
    const CommandRun recorded = runQelctl({"--emulate", "QEL4M v.4005", "--emulate-state", "demo", "log", "record", log,
                                           "--seconds", "3", DataOption, f.settings()});
    ASSERT_EQ(recorded.code, 0) << recorded.err.toStdString();
    EXPECT_TRUE(recorded.out.startsWith("written " + log + ": ")) << recorded.out.toStdString();
    const CommandRun shown = runQelctl({"log", "show", log, f.settings()});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(">>AT+CSQ\n")) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains("<<+CSQ: 22,0")) << shown.out.toStdString();

    const CommandRun factory = runQelctl({"--emulate", "QEL4M v.4005", "log", "record", f.dir.filePath("none.gsl"),
                                          "--seconds", "1", DataOption, f.settings()});
    EXPECT_EQ(factory.code, 2);
    EXPECT_EQ(factory.err, QStringLiteral("qelctl log record: the module reported no modem traffic in 1 s\n"));
    EXPECT_FALSE(QFileInfo::exists(f.dir.filePath("none.gsl")));
}
