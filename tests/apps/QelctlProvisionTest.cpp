// qelctl provision at the bench: modules plugged and unplugged in turn (each served over hid-socket by
// an in-process server that goes away as the module is pulled), the CSV log, and interrupts during a write.
#include "CommandRun.h"
#include "CompleteConfiguration.h"
#include "EmulatorSocketServer.h"
#include "InterruptWatch.h"
#include "LoaderSettings.h"
#include "ModuleEmulator.h"
#include "ModuleItems.h"
#include "ProvisionCommand.h"
#include "ProvisionLog.h"
#include "ProvisionTally.h"
#include "SpinUntil.h"
#include "TemplateFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

using namespace qel;

namespace {

struct Bench
{
    explicit Bench(const std::function<void(config::ConfigModel&)>& change = {})
    {
        config::ConfigModel m;
        m.context().setFirmwareVersion(4005);
        fillModel(m);
        if (change)
            change(m);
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
    // The last module, pulled (by a fault) before, is plugged in again.
    void plugAgain()
    {
        server.reset();
        modules.back()->plugBackIn();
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
        ASSERT_EQ(fields.size(), 8) << lines.at(i + 1).toStdString();
        EXPECT_TRUE(QDateTime::fromString(fields.at(0), Qt::ISODateWithMs).isValid()) << fields.at(0).toStdString();
        EXPECT_EQ(fields.at(2), serials.at(i));
        EXPECT_EQ(fields.at(3), "4005");
        EXPECT_EQ(fields.at(4), sha);
        EXPECT_EQ(fields.at(5), "verified");
        EXPECT_EQ(fields.at(6), "0");
        EXPECT_EQ(fields.at(7), "");
    }

    // A second run appends below the first without a second header. Its module stays plugged: nothing is
    // left to plug in after it.
    qelctl::ProvisionCommand::hooks().unplug = {};
    next = 0;
    bench.plug(serials.at(next++));
    const CommandRun again = bench.provision({"--count", "1"});
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("provisioned 1 module:")) << again.out.toStdString();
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
        ASSERT_EQ(fields.size(), 8);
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
              "2026-01-02T03:04:05.000,\"QEL4M, \"\"special\"\"\",S1,4005,ab,verified,0,\n");
    r.result = "mismatch";
    r.differences = 2;
    r.detail = "OwnerName PhoneNr5";
    EXPECT_TRUE(qelctl::ProvisionLog::line(r).endsWith(",mismatch,2,OwnerName PhoneNr5\n"));
}

// Each attempt is logged and named as its module arrived. A module pulled during its read-out has nothing
// written: logged incomplete with how far it got, not counted, and programmed when it returns.
TEST(LoaderQelctlProvision, AModulePulledDuringItsReadOutIsProgrammedOnItsReturn)
{
    Bench bench;
    bench.plug("QEL000301");
    bench.modules.back()->removeAfterReports(40); // read requests of the walk
    QStringList results;
    qelctl::ProvisionCommand::hooks().attemptEnded = [&](const qelctl::ProvisionRecord& record) {
        results << record.result;
        if (record.result == "incomplete")
            QTimer::singleShot(100, [&] { bench.plugAgain(); });
    };
    const CommandRun r = bench.provision({"--count", "1"});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(results, (QStringList{"incomplete", "verified"}));
    EXPECT_TRUE(r.out.contains("provisioned 1 module: 1 verified, 0 differ, 1 incomplete, 0 failed\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("QEL000301: incomplete: the read-out failed after ")) << r.out.toStdString();

    const QStringList lines = bench.logLines();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    for (int i = 1; i <= 2; ++i) {
        const QStringList fields = lines.at(i).split(',');
        ASSERT_GE(fields.size(), 8) << lines.at(i).toStdString();
        EXPECT_EQ(fields.at(1), "QEL4M v.4005");
        EXPECT_EQ(fields.at(2), "QEL000301");
        EXPECT_EQ(fields.at(3), "4005");
    }
    EXPECT_EQ(lines.at(1).split(',').at(5), "incomplete");
    EXPECT_TRUE(lines.at(1).contains("the read-out failed after")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).contains("went away")) << lines.at(1).toStdString();
    EXPECT_EQ(lines.at(2).split(',').at(5), "verified");
}

// A module pulled during its write is left incomplete: not counted (the next module is waited for and
// programmed), and the run ends with exit code 2.
TEST(LoaderQelctlProvision, AModulePulledDuringItsWriteIsNotCountedAndEndsWithExitCode2)
{
    Bench bench;
    bench.plug("QEL000311");
    auto& hooks = qelctl::ProvisionCommand::hooks();
    hooks.writing = [&] {
        if (bench.modules.size() == 1)
            bench.modules.back()->removeAfterReports(30);
    };
    QStringList results;
    hooks.attemptEnded = [&](const qelctl::ProvisionRecord& record) {
        results << record.serial + ' ' + record.result;
        if (record.result == "incomplete") {
            QTimer::singleShot(0, [&] {
                bench.unplug();
                QTimer::singleShot(200, [&] { bench.plug("QEL000312"); });
            });
        }
    };
    const CommandRun r = bench.provision({"--count", "1"});
    EXPECT_EQ(r.code, 2) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(results, (QStringList{"QEL000311 incomplete", "QEL000312 verified"}));
    EXPECT_TRUE(r.out.contains("provisioned 1 module: 1 verified, 0 differ, 1 incomplete, 0 failed\n"))
        << r.out.toStdString();
    const QStringList lines = bench.logLines();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.at(1).split(',').at(5), "incomplete");
    EXPECT_TRUE(lines.at(1).contains("during the write")) << lines.at(1).toStdString();
}

// A module that keeps a user number of its previous owner differs, the number named on the terminal and in
// the log; with --clear-unused-numbers it is emptied and the module verifies. --json gives one line per
// module.
TEST(LoaderQelctlProvision, StaleUserNumbersWithAndWithoutClearing)
{
    struct Case
    {
        QStringList options;
        int code;
        QString result;
        QString detail;
    };
    const QList<Case> cases = {
        {{}, 3, "mismatch", "PhoneNr5"},
        {{"--clear-unused-numbers"}, 0, "verified", ""},
        {{"--clear-unused-numbers", "--json"}, 0, "verified", ""},
        {{"--json"}, 3, "mismatch", "PhoneNr5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        Bench bench([](config::ConfigModel& m) { m.setPhoneEntry(5, {}); });
        bench.plug("QEL000401");
        bench.modules.back()->setPayload(0x8B, 5, 0,
                                         QByteArray::fromHex("0544") + moduleitems::padded("37069999999", 15));
        const CommandRun r = bench.provision(QStringList{"--count", "1"} + c.options);
        EXPECT_EQ(r.code, c.code) << r.out.toStdString() << r.err.toStdString();
        const QStringList lines = bench.logLines();
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        const QStringList fields = lines.at(1).split(',');
        ASSERT_EQ(fields.size(), 8);
        EXPECT_EQ(fields.at(5), c.result);
        EXPECT_EQ(fields.at(6), c.detail.isEmpty() ? "0" : "1");
        EXPECT_EQ(fields.at(7), c.detail);
        if (c.options.contains("--json")) {
            const QStringList out = r.out.split('\n', Qt::SkipEmptyParts);
            ASSERT_EQ(out.size(), 1) << r.out.toStdString();
            QJsonParseError error;
            const QJsonObject doc = QJsonDocument::fromJson(out.first().toUtf8(), &error).object();
            ASSERT_EQ(error.error, QJsonParseError::NoError) << out.first().toStdString();
            EXPECT_EQ(doc["command"].toString(), "provision");
            EXPECT_EQ(doc["result"].toString(), c.result);
            EXPECT_EQ(doc["module"].toObject()["serial"].toString(), "QEL000401");
            EXPECT_EQ(doc["staleUsers"].toArray(), QJsonArray{6});
            EXPECT_EQ(doc["clearedUsers"].toArray(),
                      c.options.contains("--clear-unused-numbers") ? QJsonArray{6} : QJsonArray{});
            EXPECT_TRUE(r.err.contains("provisioned 1 module:")) << r.err.toStdString();
        } else {
            const QString line = c.result == "verified" ? "QEL000401: verified, 0 differences\n"
                                                        : "QEL000401: mismatch, 1 difference: PhoneNr5\n";
            EXPECT_TRUE(r.out.contains(line)) << r.out.toStdString();
        }
    }
}

// The closing line counts each result, in the singular for one module, and the exit code follows each
// module's last attempt.
TEST(LoaderQelctlProvision, TallyOfAttempts)
{
    using qelctl::AttemptResult;
    struct Case
    {
        QList<std::pair<QString, AttemptResult>> attempts;
        QString summary;
        int code;
    };
    const QList<Case> cases = {
        {{}, "provisioned 0 modules: 0 verified, 0 differ, 0 incomplete, 0 failed", 0},
        {{{"A", AttemptResult::Verified}}, "provisioned 1 module: 1 verified, 0 differ, 0 incomplete, 0 failed", 0},
        {{{"A", AttemptResult::Incomplete}, {"A", AttemptResult::Verified}},
         "provisioned 1 module: 1 verified, 0 differ, 1 incomplete, 0 failed",
         0},
        {{{"A", AttemptResult::Incomplete}, {"B", AttemptResult::Verified}},
         "provisioned 1 module: 1 verified, 0 differ, 1 incomplete, 0 failed",
         2},
        {{{"A", AttemptResult::Mismatch}, {"B", AttemptResult::Verified}},
         "provisioned 2 modules: 1 verified, 1 differ, 0 incomplete, 0 failed",
         3},
        {{{"A", AttemptResult::Mismatch}, {"B", AttemptResult::Failed}},
         "provisioned 1 module: 0 verified, 1 differ, 0 incomplete, 1 failed",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary.toStdString());
        qelctl::ProvisionTally tally;
        for (const auto& [serial, result] : c.attempts)
            tally.add(serial, result);
        EXPECT_EQ(tally.summary(), c.summary);
        EXPECT_EQ(tally.exitCode(), c.code);
    }
}

namespace {

// A hub of modules: each port a socket with a module of its own, served from the start.
struct Hub
{
    explicit Hub(int ports)
    {
        for (int i = 0; i < ports; ++i) {
            emu::EmulatorOptions o;
            o.serial = QStringLiteral("QEL%1").arg(900001 + i);
            serials << o.serial;
            sockets << bench.dir.filePath(QStringLiteral("port%1.sock").arg(i + 1));
            modules.emplace_back(std::make_unique<emu::ModuleEmulator>(o));
            servers.emplace_back(std::make_unique<EmulatorSocketServer>(*modules.back()));
            QString error;
            EXPECT_TRUE(servers.back()->listen(sockets.last(), &error)) << error.toStdString();
        }
    }
    ~Hub() { qelctl::ProvisionCommand::hooks() = {}; }
    QStringList socketOptions() const
    {
        QStringList options;
        for (const QString& socket : sockets)
            options << "--hid-socket" << socket;
        return options;
    }
    CommandRun provision(const QStringList& extra)
    {
        return runQelctl(QStringList{"provision", bench.templatePath, "--log", bench.logPath,
                                     "--data=" QEL_DATA_SOURCE_DIR,
                                     "--settings=" + bench.dir.filePath("Settings.ini")} +
                         socketOptions() + extra);
    }
    // Results of the log by serial.
    QMap<QString, QStringList> logged() const
    {
        QMap<QString, QStringList> results;
        const QStringList lines = bench.logLines();
        for (const QString& line : lines.mid(1))
            results[line.split(',').value(2)] << line.split(',').value(5);
        return results;
    }
    Bench bench;
    QStringList serials, sockets;
    std::vector<std::unique_ptr<emu::ModuleEmulator>> modules;
    std::vector<std::unique_ptr<EmulatorSocketServer>> servers;
};

} // namespace

// Ten modules on ten ports are programmed at once, each on a link of its own.
TEST(LoaderQelctlProvision, TenModulesAtOnce)
{
    Hub hub(10);
    int readingWhenFirstEnded = -1;
    qelctl::ProvisionCommand::hooks().attemptEnded = [&](const qelctl::ProvisionRecord&) {
        if (readingWhenFirstEnded >= 0)
            return;
        readingWhenFirstEnded = 0;
        for (const auto& module : hub.modules)
            readingWhenFirstEnded += module->counters().readRequests > 0 ? 1 : 0;
    };
    const CommandRun r = hub.provision({"--count", "10"});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("provisioned 10 modules: 10 verified, 0 differ, 0 incomplete, 0 failed\n"))
        << r.out.toStdString();
    const QMap<QString, QStringList> logged = hub.logged();
    EXPECT_EQ(logged.size(), 10);
    for (const QString& serial : hub.serials)
        EXPECT_EQ(logged.value(serial), QStringList{"verified"}) << serial.toStdString();
    // When the first module was done, the others had been read already: they were not waiting their turn.
    EXPECT_EQ(readingWhenFirstEnded, 10);
    // One event per line: each port asked for its module's removal.
    for (const QString& socket : hub.sockets)
        EXPECT_TRUE(r.out.contains(socket + ": unplug the module\n")) << socket.toStdString();
}

// Ctrl+C during a parallel run: the writes in progress finish and verify, modules not yet written are left
// incomplete, and the run ends with exit code 2.
TEST(LoaderQelctlProvision, InterruptDuringAParallelRunLetsTheWritesFinish)
{
    Hub hub(3);
    int writes = 0;
    auto& hooks = qelctl::ProvisionCommand::hooks();
    hooks.writing = [&] {
        if (writes++ == 0)
            qelctl::InterruptWatch::inject();
    };
    const CommandRun r = hub.provision({});
    EXPECT_EQ(r.code, 2) << r.out.toStdString() << r.err.toStdString();
    const QMap<QString, QStringList> logged = hub.logged();
    int verified = 0;
    for (auto it = logged.begin(); it != logged.end(); ++it) {
        ASSERT_EQ(it.value().size(), 1) << it.key().toStdString();
        const QString result = it.value().first();
        EXPECT_TRUE(result == "verified" || result == "incomplete") << result.toStdString();
        verified += result == "verified" ? 1 : 0;
    }
    EXPECT_GE(writes, 1);
    EXPECT_EQ(verified, writes) << "every write that started was finished and verified";
    EXPECT_TRUE(r.err.contains("interrupted")) << r.err.toStdString();
}

// With two modules plugged a command on one module does not take one at random: it asks which one, and
// --device names it by serial or port. devices lists both, also from QEL_HID_SOCKET's colon-separated paths.
TEST(LoaderQelctlProvision, TwoModulesPluggedWithACommandOnOneModule)
{
    Hub hub(2);
    CommandRun r = runQelctl(QStringList{"info"} + hub.socketOptions());
    EXPECT_EQ(r.code, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("2 modules are plugged")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("--device")) << r.err.toStdString();
    for (const QString& serial : hub.serials)
        EXPECT_TRUE(r.err.contains(serial)) << r.err.toStdString();

    struct Case
    {
        QString device;
        QString serial;
    };
    for (const Case& c : {Case{hub.serials.at(1), hub.serials.at(1)}, Case{hub.sockets.at(0), hub.serials.at(0)}}) {
        r = runQelctl(QStringList{"info", "--device", c.device} + hub.socketOptions());
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(c.serial)) << r.out.toStdString();
        const QString other = c.serial == hub.serials.at(0) ? hub.serials.at(1) : hub.serials.at(0);
        EXPECT_FALSE(r.out.contains(other)) << r.out.toStdString();
    }
    r = runQelctl(QStringList{"info", "--device", "QEL-NONE"} + hub.socketOptions());
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("no module QEL-NONE")) << r.err.toStdString();

    qputenv("QEL_HID_SOCKET", hub.sockets.join(':').toLocal8Bit());
    r = runQelctl({"devices"});
    qunsetenv("QEL_HID_SOCKET");
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(r.out.contains(hub.sockets.at(i) + "  QEL4M v.4005  SN:" + hub.serials.at(i) + "  firmware 4005\n"))
            << r.out.toStdString();
    }
}
