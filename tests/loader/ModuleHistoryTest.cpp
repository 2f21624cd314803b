// The change history of each module: the store itself, the window's path (the loader's control on the
// emulated module), and qelctl history over two writes by qelctl; what it says when it cannot keep an entry,
// folders it must not trust, and damaged entries.
#include "ModuleHistory.h"
#include "CommandRun.h"
#include "CompleteConfiguration.h"
#include "EmulatorSocketServer.h"
#include "EncryptedLineFile.h"
#include "FileSizeLimit.h"
#include "LoaderRig.h"
#include "LoaderSettings.h"
#include "PhraseNumbers.h"
#include "TemplateFile.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qel;
using config::ConfigItem;
using loader::ModuleHistory;

namespace {

// Every history here is opened with the built-in template pass phrase, the one qelctl takes when
// Settings.ini is absent, so entries written by the rig or by qelctl read back in these tests.
const QByteArray Phrase = config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase);

// No group or other bit may be set, and the owner must be able to read; the owner's execute bit
// must be set for a folder and clear for a file.
void expectOwnerOnly(const QString& path, bool folder)
{
    const QFile::Permissions p = QFileInfo(path).permissions();
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(p & others, QFile::Permissions()) << path.toStdString();
    EXPECT_TRUE(p & QFile::ReadOwner) << path.toStdString();
    EXPECT_EQ(bool(p & QFile::ExeOwner), folder) << path.toStdString();
}

// Every file and folder below History/ is the user's alone.
void expectHistoryOwnerOnly(const QString& writableDir)
{
    const QString root = QDir(writableDir).filePath("History");
    expectOwnerOnly(root, true);
    int files = 0;
    for (const QFileInfo& module : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        expectOwnerOnly(module.filePath(), true);
        for (const QFileInfo& file : QDir(module.filePath()).entryInfoList(QDir::Files)) {
            expectOwnerOnly(file.filePath(), false);
            ++files;
        }
    }
    // Fails when no entry file exists, so an empty History/ cannot pass as owner-only.
    EXPECT_GT(files, 0);
}

// The '=' must follow the key directly, so a line whose key only starts with key does not match;
// the first matching line wins, and an absent key gives the marker text (missing).
QByteArray valueIn(const QList<QByteArray>& lines, const QByteArray& key)
{
    for (const QByteArray& line : lines) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    }
    return "(missing)";
}

// A file with this content where a folder or file should be.
void makeFile(const QString& path, const QByteArray& content = "not a folder")
{
    // Any existing file is overwritten; a failed open is a fatal failure that returns from this
    // helper only.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Lists everything below folder as names, each folder followed by '/' and its own contents joined
// by commas; for example, a folder holding only an empty History/SN1 gives the single name
// History/SN1/.
QStringList filesBelow(const QString& folder)
{
    QStringList names;
    for (const QFileInfo& i : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        names << i.fileName() + (i.isDir() ? QStringLiteral("/") + filesBelow(i.filePath()).join(',') : QString());
    return names;
}

// A template of the complete configuration, for qelctl write.
QString completeTemplate(const QString& dir)
{
    // Version 4005 is set before fillModel, matching the firmware named in the --emulate option of
    // qelctlOptions.
    config::ConfigModel m;
    m.context().setFirmwareVersion(4005);
    fillModel(m);
    const QString path = QDir(dir).filePath("complete.tpl");
    EXPECT_TRUE(config::TemplateFile::save(path, m, "English", Phrase));
    return path;
}

// The options of qelctl history; with the emulated module for write and reset.
QStringList qelctlOptions(const QTemporaryDir& dir, const QString& writable, bool module = false)
{
    // Settings.ini in dir is never written here, so qelctl runs with the built-in values; the
    // writable folder is where the history lives.
    const QStringList files = {"--data=" QEL_DATA_SOURCE_DIR, "--settings=" + dir.filePath("Settings.ini"),
                               "--writable", writable};
    // With module set, the --emulate option comes first, so write and reset run against an
    // emulated module.
    return module ? QStringList{"--emulate", "QEL4M v.4005"} + files : files;
}

} // namespace

TEST(ModuleHistory, StoresEntriesEncryptedAndFindsTheirChanges)
{
    QTemporaryDir dir;
    const ModuleHistory history(dir.path(), Phrase);
    const QDateTime t(QDate(2026, 3, 4), QTime(10, 11, 12, 13));
    QString error;
    // The serial holds '/..': the module's folder must still sit directly inside History/, which
    // the check after the second record proves.
    ASSERT_TRUE(history.record("SN/../1", "write", {"A=1", "B=2", "C=3"}, {"A=1", "B=5", "D=4"}, t, &error))
        << error.toStdString();
    // Same moment, same kind: a second entry, not a replaced one.
    ASSERT_TRUE(history.record("SN/../1", "reset", {"A=1"}, {"A=0"}, t, &error));
    // The parent of the module's folder must be History/ itself, so the serial's '..' cannot climb
    // out of it.
    EXPECT_TRUE(QFileInfo(history.folder("SN/../1")).path().endsWith("/History")) << "no way out of History/";

    // Entries come back in the order they were recorded, even when their times are equal; index 0
    // is the write.
    const QList<ModuleHistory::Entry> entries = history.entries("SN/../1");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).kind, "write");
    EXPECT_EQ(entries.at(0).time, t);
    EXPECT_EQ(entries.at(1).kind, "reset");
    // Template files: the template pass phrase reads them, the bytes on disk are not the text.
    const auto raw = config::EncryptedLineFile::read(entries.at(0).afterPath, "other");
    ASSERT_TRUE(raw.ok);
    EXPECT_FALSE(raw.lines.contains("B=5"));
    const std::optional<ModuleHistory::Contents> contents = history.read(entries.at(0), &error);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->after, (QList<QByteArray>{"A=1", "B=5", "D=4"}));

    // Keys whose value differs or that are new come first, in the after list's order, then keys
    // missing from after: B changed, D added, C removed, and A is unchanged and left out. A new
    // key has an empty before value, a removed key an empty after value.
    const QList<ModuleHistory::Change> changes = ModuleHistory::changes(contents->before, contents->after);
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.at(0).key, "B");
    EXPECT_EQ(changes.at(0).before, "2");
    EXPECT_EQ(changes.at(0).after, "5");
    EXPECT_EQ(changes.at(1).key, "D");
    EXPECT_EQ(changes.at(1).before, "");
    EXPECT_EQ(changes.at(2).key, "C");
    EXPECT_EQ(changes.at(2).after, "");
    expectHistoryOwnerOnly(dir.path());

    // An entry without its "after" file is listed as incomplete, with what the module held before.
    QFile::remove(entries.at(1).afterPath);
    const QList<ModuleHistory::Entry> left = history.entries("SN/../1");
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left.at(0).complete);
    // complete is kept per entry, so the untouched write stays complete.
    EXPECT_FALSE(left.at(1).complete);
    const std::optional<ModuleHistory::Contents> cut = history.read(left.at(1), &error);
    ASSERT_TRUE(cut) << error.toStdString();
    EXPECT_EQ(cut->before, QList<QByteArray>{"A=1"});
    EXPECT_TRUE(cut->after.isEmpty());
}

// The window's path: the loader's control records a write and a reset once their read-back has completed,
// from what the module held before to what it holds after.
TEST(ModuleHistory, TheLoadersWriteAndResetAreRecorded)
{
    // The rig's first read-out gives what the module held before any write.
    LoaderRig rig;
    ASSERT_TRUE(rig.waitReadOuts(1));
    const ModuleHistory history(rig.dir.path(), Phrase);
    const QByteArray serial = rig.link()->serialString();
    EXPECT_TRUE(history.entries(serial).isEmpty()) << "a read-out alone changes nothing";

    // buildLines with an empty language gives the lines the history stores, so whole lists can be
    // compared.
    const QList<QByteArray> held = config::TemplateFile::buildLines(rig.model, {});
    fillModel(rig.model, &rig.controller->userPanel());
    // sendToModule only starts the write; its end is awaited as the second completed read-out.
    ASSERT_TRUE(rig.controller->sendToModule());
    ASSERT_TRUE(rig.waitReadOuts(2));
    // The model after that read-out is what the write left in the module, and the reset's before
    // list must equal it.
    const QList<QByteArray> written = config::TemplateFile::buildLines(rig.model, {});
    ASSERT_TRUE(rig.controller->factoryReset(true));
    ASSERT_TRUE(rig.waitReadOuts(3));

    const QList<ModuleHistory::Entry> entries = history.entries(serial);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).kind, "write");
    EXPECT_EQ(entries.at(1).kind, "reset");
    QString error;
    const auto write = history.read(entries.at(0), &error);
    const auto reset = history.read(entries.at(1), &error);
    ASSERT_TRUE(write && reset) << error.toStdString();
    EXPECT_EQ(write->before, held);
    EXPECT_EQ(write->after, written);
    EXPECT_EQ(reset->before, written);
    // Both jobs must show changes, so neither entry holds the same lines twice.
    EXPECT_FALSE(ModuleHistory::changes(write->before, write->after).isEmpty());
    EXPECT_FALSE(ModuleHistory::changes(reset->before, reset->after).isEmpty());
    expectHistoryOwnerOnly(rig.dir.path());
}

// A write or reset cut by a removal keeps what the module held before it, the only copy of what it
// overwrote, as an entry marked incomplete; qelctl history lists it so and shows every value it kept.
TEST(ModuleHistory, ACutWriteKeepsWhatTheModuleHeldBefore)
{
    struct Case
    {
        const char* kind;
        int removalAfter; // reports of the job
    };
    // A removal after the first report cuts the job at its start, while 200 or 150 reports cut it
    // in its middle; in every case the earlier settings are known from the first read-out.
    for (const Case& c : {Case{"write", 1}, Case{"write", 200}, Case{"reset", 1}, Case{"reset", 150}}) {
        SCOPED_TRACE(::testing::Message() << c.kind << ", removal after report " << c.removalAfter);
        LoaderRig rig;
        ASSERT_TRUE(rig.waitReadOuts(1));
        const QByteArray serial = rig.link()->serialString();
        const QList<QByteArray> held = config::TemplateFile::buildLines(rig.model, {});
        fillModel(rig.model, &rig.controller->userPanel());
        // The removal is armed only after the first read-out has completed, so it falls inside the
        // write or reset.
        rig.emulator.removeAfterReports(c.removalAfter);
        ASSERT_TRUE(QByteArray(c.kind) == "write" ? rig.controller->sendToModule()
                                                  : rig.controller->factoryReset(true));
        // The first argument of sequenceFinished is the job's success; a cut job must report
        // false.
        ASSERT_TRUE(rig.waitSequences(1));
        EXPECT_FALSE(rig.finished->first().at(0).toBool());

        const ModuleHistory history(rig.dir.path(), Phrase);
        const QList<ModuleHistory::Entry> entries = history.entries(serial);
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries.at(0).kind, c.kind);
        EXPECT_FALSE(entries.at(0).complete);
        // An incomplete entry consists of its before file alone.
        EXPECT_FALSE(QFile::exists(entries.at(0).afterPath));
        QString error;
        const auto contents = history.read(entries.at(0), &error);
        ASSERT_TRUE(contents) << error.toStdString();
        EXPECT_EQ(contents->before, held);
        EXPECT_TRUE(contents->after.isEmpty());
        expectHistoryOwnerOnly(rig.dir.path());

        // A fresh folder without Settings.ini, so qelctl takes the built-in pass phrase and can
        // read what the rig wrote.
        QTemporaryDir settings;
        const QStringList options = qelctlOptions(settings, rig.dir.path());
        CommandRun r = runQelctl(QStringList{"history", serial} + options);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("incomplete: the %1 did not finish").arg(c.kind)))
            << r.out.toStdString();
        // --show 1 picks the first entry, counted from 1, and --show-secrets prints secret values
        // unmasked, so every held value can be compared.
        r = runQelctl(QStringList{"history", serial, "--show", "1", "--show-secrets"} + options);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("did not finish")) << r.out.toStdString();
        // Every value held before, the readable name beside its key.
        EXPECT_EQ(r.out.count('\n'), held.size() + 1) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("  OwnerName (")));
        // The APN value stands for all held values: it must be printed after ': ' and end its
        // line.
        const QByteArray apn = valueIn(held, "APN");
        ASSERT_FALSE(apn.isEmpty());
        EXPECT_TRUE(r.out.contains(QStringLiteral(": %1\n").arg(QString::fromLatin1(apn)))) << r.out.toStdString();
    }
}

// Two writes by qelctl give two entries; qelctl history lists them with the number of fields changed and
// shows one field by field, secrets masked.
TEST(ModuleHistory, QelctlHistoryListsAndShowsTwoWrites)
{
    // The test never makes writable itself; the qelctl writes create it, since the history is
    // found there afterwards.
    QTemporaryDir dir;
    const QString writable = dir.filePath("data");
    const QStringList common = {"--data=" QEL_DATA_SOURCE_DIR, "--settings=" + dir.filePath("Settings.ini"),
                                "--writable", writable};
    // Every template starts from the complete configuration at firmware 4005; change then edits
    // the model before it is saved with the built-in phrase.
    const auto makeTemplate = [&](const QString& name, const std::function<void(config::ConfigModel&)>& change) {
        config::ConfigModel m;
        m.context().setFirmwareVersion(4005);
        fillModel(m);
        change(m);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(config::TemplateFile::save(path, m, "English", Phrase));
        return path;
    };
    const QString first = makeTemplate("first.tpl", [](config::ConfigModel&) {});
    // The second template differs from the first in exactly two fields, which the count of two
    // changes below relies on.
    const QString second = makeTemplate("second.tpl", [](config::ConfigModel& m) {
        m.setText(ConfigItem::OwnerName, "Bench4321");
        m.setText(ConfigItem::ApnPassword, "s3cret");
    });

    // One emulator serves both writes, so the second write finds what the first left; each pass
    // opens a new socket server on the same path.
    emu::ModuleEmulator module{emu::EmulatorOptions{}};
    const QString socket = dir.filePath("module.sock");
    for (const QString& tpl : {first, second}) {
        EmulatorSocketServer server(module);
        QString error;
        ASSERT_TRUE(server.listen(socket, &error)) << error.toStdString();
        const CommandRun r = runQelctl(QStringList{"write", tpl, "--hid-socket", socket} + common);
        ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
        spinFor(100);
    }

    const ModuleHistory history(writable, Phrase);
    // The history folder is named by the serial the emulator reports.
    const QList<ModuleHistory::Entry> entries = history.entries("QEL000001");
    ASSERT_EQ(entries.size(), 2);
    QString error;
    const auto one = history.read(entries.at(0), &error);
    const auto two = history.read(entries.at(1), &error);
    ASSERT_TRUE(one && two) << error.toStdString();
    EXPECT_EQ(one->after, two->before) << "the second write starts from what the first left";
    const QList<ModuleHistory::Change> changes = ModuleHistory::changes(two->before, two->after);
    QList<QByteArray> keys;
    for (const auto& c : changes)
        keys << c.key;
    // On a failure the changed keys are printed, to show which field differed unexpectedly.
    EXPECT_EQ(changes.size(), 2) << keys.join(' ').toStdString();
    EXPECT_EQ(valueIn(two->after, "OwnerName"), "Bench4321");
    // The APN password is kept under the key Password in the template lines.
    EXPECT_EQ(valueIn(two->after, "Password"), "s3cret");
    expectHistoryOwnerOnly(writable);

    CommandRun r = runQelctl(QStringList{"history", "QEL000001"} + common);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // One line per entry, numbered from 1, with the kind in the middle and the count of changed
    // fields at the end.
    const QStringList listed = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(listed.size(), 2) << r.out.toStdString();
    EXPECT_TRUE(listed.at(0).trimmed().startsWith("1  ")) << r.out.toStdString();
    EXPECT_TRUE(listed.at(0).contains(QStringLiteral(" write ")));
    // The first write's count depends on the emulator's starting settings, so it is computed from
    // the entry rather than fixed.
    EXPECT_TRUE(listed.at(0).endsWith(
        QStringLiteral("%1 fields changed").arg(ModuleHistory::changes(one->before, one->after).size())));
    EXPECT_TRUE(listed.at(1).endsWith(" 2 fields changed")) << r.out.toStdString();

    // --show 2 prints each changed field as 'name: before -> after'; without --show-secrets the
    // password's name is shown but its value is not.
    r = runQelctl(QStringList{"history", "QEL000001", "--show", "2"} + common);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(
        QStringLiteral(": %1 -> Bench4321\n").arg(QString::fromLatin1(valueIn(two->before, "OwnerName")))))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Password")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("s3cret")) << "secrets stay masked";
    r = runQelctl(QStringList{"history", "QEL000001", "--show", "2", "--show-secrets"} + common);
    EXPECT_TRUE(r.out.contains("-> s3cret\n")) << r.out.toStdString();

    struct Bad
    {
        QStringList args;
        int code;
    };
    // Exit code 2 for a number past the last entry, 1 for zero or for something that is not a
    // number.
    for (const Bad& b : {Bad{{"--show", "3"}, 2}, Bad{{"--show", "0"}, 1}, Bad{{"--show", "x"}, 1}}) {
        SCOPED_TRACE(b.args.join(' ').toStdString());
        EXPECT_EQ(runQelctl(QStringList{"history", "QEL000001"} + b.args + common).code, b.code);
    }
}

// A history that cannot be kept says where and why, and leaves no half entry; a full disk is a size limit
// here (RLIMIT_FSIZE with SIGXFSZ ignored): the same failed write for root too.
TEST(ModuleHistory, AnEntryThatCannotBeStoredSaysWhy)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString& writable)> prepare;
        rlim_t sizeLimit; // 0: none
        QString cause;
    };
    // Each case arranges one reason the entry cannot be stored, together with the cause the error
    // must name.
    const Case cases[] = {
        {"a file where History/ should be", [](const QString& w) { makeFile(w + "/History"); }, 0,
         "/History is not a folder"},
        {"a file where the module's folder should be",
         [](const QString& w) {
             // History/ is made as the user's alone (0700), so only SN1 being a file is wrong.
             ASSERT_EQ(::mkdir(QFile::encodeName(w + "/History").constData(), 0700), 0);
             makeFile(w + "/History/SN1");
         },
         0, "/History/SN1 is not a folder"},
        // The "before" file fits, the "after" file does not: the entry must not stay half-written.
        {"a full disk", [](const QString&) {}, 1024, "the file would be too large (file size limit)"},
    };
    // The 100 lines, Key0=value 0 to Key99=value 99, make the after file larger than the 1024-byte
    // limit.
    QList<QByteArray> after;
    for (int i = 0; i < 100; ++i)
        after << "Key" + QByteArray::number(i) + "=value " + QByteArray::number(i);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        c.prepare(dir.path());
        // A snapshot of what existed before the record call, to prove that a refused record made
        // nothing.
        const QStringList before = filesBelow(dir.path());
        const ModuleHistory history(dir.path(), Phrase);
        QString error;
        bool stored = true;
        {
            // The optional ends with the enclosing block, so the size limit is held only around
            // the record call and not during the checks.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(c.sizeLimit);
            stored = history.record("SN1", "write", {"A=1"}, after, QDateTime::currentDateTime(), &error);
        }
        EXPECT_FALSE(stored);
        EXPECT_TRUE(error.contains(c.cause)) << error.toStdString();
        // The message must give a real cause, not the text for an unknown error number.
        EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();
        EXPECT_TRUE(history.entries("SN1").isEmpty());
        // Without a size limit nothing may appear at all; with one, the module's folder may have
        // been made, but it must hold no entry file.
        if (c.sizeLimit == 0) {
            EXPECT_EQ(filesBelow(dir.path()).join(' ').toStdString(), before.join(' ').toStdString())
                << "nothing made elsewhere";
        } else {
            EXPECT_EQ(filesBelow(dir.path()).join(' ').toStdString(), "History/SN1/") << "no half entry";
            // The error names the file that failed, the one ending in -after.tpl.
            EXPECT_TRUE(error.contains("-after.tpl")) << "the file named: " << error.toStdString();
        }
    }
}

// The window's path: a write whose history cannot be kept is told with the cause, from the language file.
TEST(ModuleHistory, TheLoaderSaysWhenAWriteIsNotRecorded)
{
    LoaderRig rig;
    ASSERT_TRUE(rig.waitReadOuts(1));
    // A plain file where History/ should be makes the record fail after the write itself has
    // worked.
    makeFile(rig.dir.filePath("History"));
    fillModel(rig.model, &rig.controller->userPanel());
    ASSERT_TRUE(rig.controller->sendToModule());
    ASSERT_TRUE(rig.waitReadOuts(2));
    // hasPhrase searches every message; the next checks require the failure to be the last message
    // shown.
    ASSERT_TRUE(rig.ui.hasPhrase(lang::phrase::HistoryNotKept));
    const RecordedMessage& said = rig.ui.messages.back();
    EXPECT_EQ(said.phrase, lang::phrase::HistoryNotKept);
    EXPECT_EQ(said.kind, loader::MessageKind::Error);
    EXPECT_TRUE(said.text.contains("could not be kept")) << said.text.toStdString();
    EXPECT_TRUE(said.text.contains(rig.dir.filePath("History") + " is not a folder")) << said.text.toStdString();
    // historyFailure holds the same text that was shown.
    EXPECT_EQ(rig.controller->historyFailure(), said.text);

    // Once the folder can be used again, the next write is recorded and says nothing more.
    QFile::remove(rig.dir.filePath("History"));
    // The message count before the reset, to prove that a successful record adds no message.
    const qsizetype shown = rig.ui.messages.size();
    ASSERT_TRUE(rig.controller->factoryReset(true));
    ASSERT_TRUE(rig.waitReadOuts(3));
    EXPECT_EQ(rig.ui.messages.size(), shown);
    EXPECT_TRUE(rig.controller->historyFailure().isEmpty());
    // Only the reset is recorded; the write whose record failed left no entry.
    EXPECT_EQ(ModuleHistory(rig.dir.path(), Phrase).entries(rig.link()->serialString()).size(), 1);
}

// qelctl write: the write stands and the missing history is a warning with its cause; --require-history
// makes it a failure (exit 2).
TEST(ModuleHistory, QelctlWarnsOrFailsWhenTheHistoryIsNotKept)
{
    QTemporaryDir dir;
    const QString writable = dir.filePath("data");
    // writable is made here so that a file can be placed at History inside it.
    ASSERT_TRUE(QDir().mkpath(writable));
    makeFile(writable + "/History");
    const QString tpl = completeTemplate(dir.path());
    struct Case
    {
        QStringList command;
        int code;
    };
    // A plain write keeps exit 0 despite the warning; --require-history turns the same warning
    // into exit 2, for write and for reset with --yes.
    const Case cases[] = {
        {{"write", tpl}, 0},
        {{"write", tpl, "--require-history"}, 2},
        {{"reset", "--yes", "--require-history"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.join(' ').toStdString());
        const CommandRun r = runQelctl(c.command + qelctlOptions(dir, writable, true));
        EXPECT_EQ(r.code, c.code) << r.out.toStdString() << r.err.toStdString();
        // The warning goes to stderr in every case, with the cause appended.
        EXPECT_TRUE(r.err.contains("warning: The module's settings were changed, but the change history of this "
                                   "module could not be kept: "))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(writable + "/History is not a folder")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Unknown error")) << r.err.toStdString();
    }
    // With a usable folder: no warning, and the option changes nothing.
    QFile::remove(writable + "/History");
    // This is the only recorded entry; the three runs before it left none.
    const CommandRun r = runQelctl(QStringList{"write", tpl, "--require-history"} + qelctlOptions(dir, writable, true));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("warning")) << r.err.toStdString();
    EXPECT_EQ(ModuleHistory(writable, Phrase).entries("QEL000001").size(), 1);
}

// Folders of the history that another user could have put there or can change are refused, for writing
// and for reading, with a message; nothing is written through them.
TEST(ModuleHistory, RefusesFoldersThatAreNotTheUsersAlone)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString& writable, const QString& elsewhere)> prepare;
        const char* folder; // the refused one, below the writable folder
        QString cause;
    };
    // The folder is made with 0700 and its mode set afterwards with chmod, because mkdir's mode is
    // reduced by the umask while chmod's is not, so bits such as the group and other write bits of
    // 0777 really end up set.
    const auto mkdirMode = [](const QString& path, mode_t mode) {
        ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    // Symbolic links are refused whatever their target's mode; folders the group or others can
    // write are refused with their mode printed in octal.
    const Case cases[] = {
        {"History is a link to another folder open to all",
         [&](const QString& w, const QString& other) {
             mkdirMode(other, 0777);
             // QFile::link makes a symbolic link here, History pointing at the folder outside
             // writable.
             ASSERT_TRUE(QFile::link(other, w + "/History"));
         },
         "/History", "is a symbolic link"},
        {"the module's folder is a link",
         [&](const QString& w, const QString& other) {
             mkdirMode(w + "/History", 0700);
             mkdirMode(other, 0700);
             ASSERT_TRUE(QFile::link(other, w + "/History/SN1"));
         },
         "/History/SN1", "is a symbolic link"},
        {"History writable by everyone", [&](const QString& w, const QString&) { mkdirMode(w + "/History", 0777); },
         "/History", "can be written by other users (mode 0777)"},
        {"the module's folder writable by everyone",
         [&](const QString& w, const QString&) {
             mkdirMode(w + "/History", 0700);
             mkdirMode(w + "/History/SN1", 0777);
         },
         "/History/SN1", "can be written by other users (mode 0777)"},
        {"History writable by its group", [&](const QString& w, const QString&) { mkdirMode(w + "/History", 0770); },
         "/History", "can be written by other users (mode 0770)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString writable = dir.filePath("data");
        const QString elsewhere = dir.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkpath(writable));
        c.prepare(writable, elsewhere);
        // The refused folder's full path must appear in the message.
        const QString refused = writable + c.folder;
        const ModuleHistory history(writable, Phrase);
        QString error;
        EXPECT_FALSE(history.record("SN1", "write", {"A=1"}, {"A=2"}, QDateTime::currentDateTime(), &error));
        EXPECT_TRUE(error.contains(refused)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.cause)) << error.toStdString();
        EXPECT_TRUE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            << "nothing written through the link";
        EXPECT_TRUE(QDir(refused).entryList(QDir::Files).isEmpty()) << "nothing written into the folder";

        // An entry put there by someone else is not read as the user's history.
        ASSERT_TRUE(QDir().mkpath(writable + "/History/SN1"));
        // mkpath keeps what the case made, links staying links and modes as set, so the planted
        // entry lies behind the refused folder; its names follow the entry pattern of time, kind,
        // then before or after, so only the folder check keeps them out.
        makeFile(writable + "/History/SN1/20260101-000000-000-write-before.tpl");
        makeFile(writable + "/History/SN1/20260101-000000-000-write-after.tpl");
        error.clear();
        EXPECT_TRUE(history.entries("SN1", &error).isEmpty());
        EXPECT_TRUE(error.contains(refused) && error.contains(c.cause)) << error.toStdString();
        const CommandRun r = runQelctl(QStringList{"history", "SN1"} + qelctlOptions(dir, writable));
        // qelctl history exits with 2 when a folder is refused, with the cause on stderr.
        EXPECT_EQ(r.code, 2) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.cause)) << r.err.toStdString();
    }
}

// Another user's folder: as root the folders are given to nobody; others cannot give a folder away.
TEST(ModuleHistory, RefusesAnotherUsersFolder)
{
    // Giving a folder to another uid needs root, so other users skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    // The uid the folders are given to; the message must print it.
    constexpr uid_t Nobody = 65534;
    // Each pass refuses one level: first History/ itself, then only the module's folder.
    for (const char* folder : {"/History", "/History/SN1"}) {
        SCOPED_TRACE(folder);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/History/SN1"));
        const QString refused = dir.path() + folder;
        ASSERT_EQ(::chown(QFile::encodeName(refused).constData(), Nobody, Nobody), 0);
        const ModuleHistory history(dir.path(), Phrase);
        QString error;
        EXPECT_FALSE(history.record("SN1", "write", {"A=1"}, {"A=2"}, QDateTime::currentDateTime(), &error));
        EXPECT_TRUE(error.contains(refused + " belongs to another user (uid 65534)")) << error.toStdString();
        EXPECT_TRUE(QDir(dir.path() + "/History/SN1").entryList(QDir::Files).isEmpty());
        error.clear();
        EXPECT_TRUE(history.entries("SN1", &error).isEmpty());
        EXPECT_TRUE(error.contains("belongs to another user")) << error.toStdString();
    }
}

// A damaged entry (cut short, a changed byte, emptied) is refused by name: read as it is it would be
// listed as hundreds of changes. The other entries stay readable.
TEST(ModuleHistory, DamagedEntriesAreRefusedByName)
{
    struct Case
    {
        const char* what;
        const char* file; // "before" or "after"
        std::function<void(QByteArray&)> damage;
        QString cause;
    };
    // Cutting the file short loses its check line, flipping one bit in a value or in the check
    // makes the two disagree, and an emptied file is named as empty.
    const Case cases[] = {
        {"cut short", "after", [](QByteArray& d) { d.truncate(d.size() / 2); }, "has no check line"},
        {"cut in its check line", "before", [](QByteArray& d) { d.chop(10); }, "has no check line"},
        {"a bit flipped in a value", "after", [](QByteArray& d) { d[d.size() / 3] = char(d[d.size() / 3] ^ 0x04); },
         "does not match its check"},
        {"a bit flipped in the check", "after", [](QByteArray& d) { d[d.size() - 5] = char(d[d.size() - 5] ^ 0x01); },
         "does not match its check"},
        {"emptied", "before", [](QByteArray& d) { d.clear(); }, "is empty"},
    };
    config::ConfigModel m;
    m.context().setFirmwareVersion(4005);
    // The factory and filled line lists differ in many fields, so each entry holds many changes.
    const QList<QByteArray> factory = config::TemplateFile::buildLines(m, "English");
    fillModel(m);
    const QList<QByteArray> filled = config::TemplateFile::buildLines(m, "English");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const ModuleHistory history(dir.path(), Phrase);
        const QDateTime t(QDate(2026, 3, 4), QTime(10, 11, 12));
        // A null error pointer is passed: recording must work without one.
        ASSERT_TRUE(history.record("QEL000001", "write", factory, filled, t, nullptr));
        // The reset is a minute later, so entry 1 is the write and entry 2 the reset in every
        // listing.
        ASSERT_TRUE(history.record("QEL000001", "reset", filled, factory, t.addSecs(60), nullptr));
        const QList<ModuleHistory::Entry> entries = history.entries("QEL000001");
        ASSERT_EQ(entries.size(), 2);
        // Only the first entry's file is damaged; the second entry must stay readable.
        const QString damaged =
            QString::fromLatin1(c.file) == "after" ? entries.at(0).afterPath : entries.at(0).beforePath;
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray data = f.readAll();
        c.damage(data);
        // resize(0) followed by seek(0) rewrites the file in place, so the damaged bytes keep the
        // same path.
        ASSERT_TRUE(f.resize(0));
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(data), data.size());
        f.close();

        QString error;
        EXPECT_FALSE(history.read(entries.at(0), &error));
        // The error names the damaged file's full path followed by the cause.
        EXPECT_TRUE(error.contains(damaged + " " + c.cause)) << error.toStdString();
        ASSERT_TRUE(history.read(entries.at(1), &error)) << "the other entry: " << error.toStdString();

        const QStringList options = qelctlOptions(dir, dir.path());
        CommandRun r = runQelctl(QStringList{"history", "QEL000001"} + options);
        EXPECT_EQ(r.code, 2) << r.out.toStdString();
        // qelctl history still lists every entry, marks the damaged one 'damaged' in place of a
        // count, and exits 2 with the reason on stderr.
        EXPECT_TRUE(r.err.contains("entry 1 (2026-03-04 10:11:12, write) is damaged and not shown: " + damaged))
            << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("write  damaged\n")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(
            QStringLiteral("reset  %1 fields changed").arg(ModuleHistory::changes(filled, factory).size())))
            << r.out.toStdString();
        // Showing the damaged entry prints nothing on stdout and exits 2; showing the intact one
        // exits 0.
        r = runQelctl(QStringList{"history", "QEL000001", "--show", "1"} + options);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains("entry 1 (2026-03-04 10:11:12, write) is damaged")) << r.err.toStdString();
        r = runQelctl(QStringList{"history", "QEL000001", "--show", "2"} + options);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
    }
}
