// qelctl's read, write and reset: in-process against the emulated module, and across processes against
// qel-emulator.
#include "CidDescriptionFile.h"
#include "CommandRun.h"
#include "CompleteConfiguration.h"
#include "EmulatorSocketServer.h"
#include "EncryptedLineFile.h"
#include "LoaderRig.h"
#include "LoaderSettings.h"
#include "ModuleItems.h"
#include "SpinUntil.h"
#include "TemplateFile.h"

#include <QProcess>
#include <QTemporaryDir>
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
        : module(options), server(module), socket(files.dir.filePath("module.sock"))
    {
        QString error;
        EXPECT_TRUE(server.listen(socket, &error)) << error.toStdString();
    }
    // The server must see its client leave before it goes: a socket torn down with it calls back into it.
    ~ServedModule() { spinFor(100); }
    // Command bytes of the output reports, in the order written.
    QList<quint8> commands() const
    {
        QList<quint8> out;
        for (const QByteArray& report : module.outputLog())
            out << quint8(report.at(1));
        return out;
    }
    emu::ModuleEmulator module;
    EmulatorSocketServer server;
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
    // Phrase 82 of the English language.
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
