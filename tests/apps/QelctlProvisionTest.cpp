// qelctl provision at the bench: modules plugged and unplugged in turn (each served over hid-socket by
// an in-process server that goes away as the module is pulled), the CSV log, and interrupts during a write.
#include "CommandRun.h"
#include "CompleteConfiguration.h"
#include "EmulatorSocketServer.h"
#include "InterruptWatch.h"
#include "LoaderSettings.h"
#include "ModuleEmulator.h"
#include "ProvisionCommand.h"
#include "ProvisionLog.h"
#include "SpinUntil.h"
#include "TemplateFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

using namespace qel;

namespace {

struct Bench
{
    Bench()
    {
        config::ConfigModel m;
        m.context().setFirmwareVersion(4005);
        fillModel(m);
        templatePath = dir.filePath("config.tpl");
        EXPECT_TRUE(config::TemplateFile::save(
            templatePath, m, "English", config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase)));
        socket = dir.filePath("module.sock");
        logPath = dir.filePath("bench.csv");
    }
    ~Bench()
    {
        qelctl::ProvisionCommand::hooks() = {};
        unplug();
    }
    // A module arrives: a server for it listens on the bench's socket.
    void plug(const QString& serial)
    {
        emu::EmulatorOptions o;
        o.serial = serial;
        modules.emplace_back(std::make_unique<emu::ModuleEmulator>(o));
        server.emplace(*modules.back());
        QString error;
        EXPECT_TRUE(server->listen(socket, &error)) << error.toStdString();
    }
    // The module is pulled: its connection closes.
    void unplug()
    {
        if (!server)
            return;
        spinFor(50);
        server.reset();
    }
    CommandRun provision(const QStringList& extra)
    {
        return runQelctl(QStringList{"provision", templatePath, "--log", logPath, "--hid-socket", socket,
                                     "--data=" QEL_DATA_SOURCE_DIR, "--settings=" + dir.filePath("Settings.ini")} +
                         extra);
    }
    QStringList logLines() const
    {
        QFile file(logPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
    QString templatePath, socket, logPath;
    std::deque<std::unique_ptr<emu::ModuleEmulator>> modules;
    std::optional<EmulatorSocketServer> server;
};

QString templateSha(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST(LoaderQelctlProvision, ThreeModulesInTurnGiveThreeLogLinesWithTheirSerials)
{
    Bench bench;
    const QStringList serials = {"QEL000101", "QEL000102", "QEL000103"};
    int next = 0;
    bench.plug(serials.at(next++));
    // The person at the bench pulls the module when told, and plugs the next one a little later; after
    // the last one the command ends without waiting for its removal.
    qelctl::ProvisionCommand::hooks().unplug = [&] {
        if (next == serials.size())
            return;
        QTimer::singleShot(0, [&] {
            bench.unplug();
            QTimer::singleShot(300, [&] { bench.plug(serials.at(next++)); });
        });
    };
    const CommandRun r = bench.provision({"--count", "3"});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("provisioned 3 modules")) << r.out.toStdString();
    EXPECT_EQ(r.out.count("unplug the module"), 3);

    const QStringList lines = bench.logLines();
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.first() + '\n', QString::fromLatin1(qelctl::ProvisionLog::header()));
    const QString sha = templateSha(bench.templatePath);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QStringList fields = lines.at(i + 1).split(',');
        ASSERT_EQ(fields.size(), 7) << lines.at(i + 1).toStdString();
        EXPECT_TRUE(QDateTime::fromString(fields.at(0), Qt::ISODateWithMs).isValid()) << fields.at(0).toStdString();
        EXPECT_EQ(fields.at(2), serials.at(i));
        EXPECT_EQ(fields.at(3), "4005");
        EXPECT_EQ(fields.at(4), sha);
        EXPECT_EQ(fields.at(5), "verified");
        EXPECT_EQ(fields.at(6), "0");
    }

    // A second run appends below the first without a second header.
    next = 0;
    bench.plug(serials.at(next++));
    const CommandRun again = bench.provision({"--count", "1"});
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("provisioned 1 module\n")) << again.out.toStdString();
    const QStringList after = bench.logLines();
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after.count(after.first()), 1);
}

// One interrupt during a write: that module is written, verified and logged, and then the command ends
// (exit 2) without waiting for another module. A second interrupt ends the write at once, logged as
// incomplete.
TEST(LoaderQelctlProvision, InterruptsDuringAWrite)
{
    struct Case
    {
        int interrupts;
        QString result;
    };
    for (const Case& c : {Case{1, "verified"}, Case{2, "incomplete"}}) {
        SCOPED_TRACE(c.interrupts);
        Bench bench;
        bench.plug("QEL000201");
        bool endedAtOnce = false;
        auto& hooks = qelctl::ProvisionCommand::hooks();
        hooks.writing = [&] {
            for (int i = 0; i < c.interrupts; ++i)
                qelctl::InterruptWatch::inject();
        };
        hooks.unplug = [&] { QTimer::singleShot(0, [&] { bench.unplug(); }); };
        // In the program the process ends here; in the test the module is pulled so the write stops.
        hooks.endAtOnce = [&] {
            endedAtOnce = true;
            QTimer::singleShot(0, [&] { bench.unplug(); });
        };
        const CommandRun r = bench.provision({"--count", "5"});
        EXPECT_EQ(r.code, 2) << r.out.toStdString() << r.err.toStdString();
        EXPECT_EQ(endedAtOnce, c.interrupts == 2);
        EXPECT_FALSE(r.out.contains("waiting for module 2")) << r.out.toStdString();
        const QStringList lines = bench.logLines();
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        const QStringList fields = lines.at(1).split(',');
        ASSERT_EQ(fields.size(), 7);
        EXPECT_EQ(fields.at(2), "QEL000201");
        EXPECT_EQ(fields.at(5), c.result);
        if (c.interrupts == 1) {
            // The write was completed: the module holds the template.
            EXPECT_TRUE(r.out.contains("QEL000201: verified")) << r.out.toStdString();
        }
    }
}

TEST(LoaderQelctlProvision, UsageAndFileErrors)
{
    Bench bench;
    EXPECT_EQ(bench.provision({"--count", "0"}).code, 1);
    EXPECT_EQ(bench.provision({"--count", "x"}).code, 1);
    const CommandRun missing = runQelctl({"provision", bench.dir.filePath("none.tpl"), "--hid-socket", bench.socket});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains("none.tpl")) << missing.err.toStdString();
    const CommandRun help = runQelctl({"provision", "--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--log", "--count", "exit code 2"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

// A module's serial reaches the bench's terminal and its log with control characters escaped: an escape
// sequence in it must not retitle or clear the terminal, nor play that trick again when the log is read.
TEST(LoaderQelctlProvision, ASerialsControlCharactersAreEscapedOnTheTerminalAndInTheLog)
{
    Bench bench;
    bench.plug(QStringLiteral("QEL\x1b]0;owned\x07\x1b[2J01"));
    const CommandRun r = bench.provision({"--count", "1"});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    const QString escaped = QStringLiteral("QEL\\x1b]0;owned\\x07\\x1b[2J01");
    EXPECT_TRUE(r.out.contains(escaped + QStringLiteral(": verified, 0 differences"))) << r.out.toStdString();
    const QStringList lines = bench.logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1).split(',').at(2), escaped);
    for (const QString& text : {r.out, r.err, lines.join('\n')}) {
        EXPECT_FALSE(text.contains(QChar(0x1b))) << text.toStdString();
        EXPECT_FALSE(text.contains(QChar(0x07)));
    }
}

TEST(LoaderQelctlProvision, LogFieldsWithCommasAreQuoted)
{
    qelctl::ProvisionRecord r;
    r.time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    r.product = "QEL4M, \"special\"";
    r.serial = "S1";
    r.firmware = 4005;
    r.templateSha256 = "ab";
    r.result = "verified";
    EXPECT_EQ(qelctl::ProvisionLog::line(r),
              "2026-01-02T03:04:05.000,\"QEL4M, \"\"special\"\"\",S1,4005,ab,verified,0\n");
}
