// The change history of each module: the store itself, the window's path (the loader's control on the
// emulated module), and qelctl history over two writes by qelctl.
#include "ModuleHistory.h"
#include "CommandRun.h"
#include "CompleteConfiguration.h"
#include "EmulatorSocketServer.h"
#include "EncryptedLineFile.h"
#include "LoaderRig.h"
#include "LoaderSettings.h"
#include "TemplateFile.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qel;
using config::ConfigItem;
using loader::ModuleHistory;

namespace {

const QByteArray Phrase = config::LoaderSettings::defaultValue(config::Setting::TemplatePassPhrase);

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
    EXPECT_GT(files, 0);
}

QByteArray valueIn(const QList<QByteArray>& lines, const QByteArray& key)
{
    for (const QByteArray& line : lines) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    }
    return "(missing)";
}

} // namespace

TEST(ModuleHistory, StoresEntriesEncryptedAndFindsTheirChanges)
{
    QTemporaryDir dir;
    const ModuleHistory history(dir.path(), Phrase);
    const QDateTime t(QDate(2026, 3, 4), QTime(10, 11, 12, 13));
    QString error;
    ASSERT_TRUE(history.record("SN/../1", "write", {"A=1", "B=2", "C=3"}, {"A=1", "B=5", "D=4"}, t, &error))
        << error.toStdString();
    // Same moment, same kind: a second entry, not a replaced one.
    ASSERT_TRUE(history.record("SN/../1", "reset", {"A=1"}, {"A=0"}, t, &error));
    EXPECT_TRUE(QFileInfo(history.folder("SN/../1")).path().endsWith("/History")) << "no way out of History/";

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

    // A half-written entry (no "after" file) is not listed.
    QFile::remove(entries.at(1).afterPath);
    EXPECT_EQ(history.entries("SN/../1").size(), 1);
}

// The window's path: the loader's control records a write and a reset once their read-back has completed,
// from what the module held before to what it holds after.
TEST(ModuleHistory, TheLoadersWriteAndResetAreRecorded)
{
    LoaderRig rig;
    ASSERT_TRUE(rig.waitReadOuts(1));
    const ModuleHistory history(rig.dir.path(), Phrase);
    const QByteArray serial = rig.link()->serialString();
    EXPECT_TRUE(history.entries(serial).isEmpty()) << "a read-out alone changes nothing";

    const QList<QByteArray> held = config::TemplateFile::buildLines(rig.model, {});
    fillModel(rig.model, &rig.controller->userPanel());
    ASSERT_TRUE(rig.controller->sendToModule());
    ASSERT_TRUE(rig.waitReadOuts(2));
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
    EXPECT_FALSE(ModuleHistory::changes(write->before, write->after).isEmpty());
    EXPECT_FALSE(ModuleHistory::changes(reset->before, reset->after).isEmpty());
    expectHistoryOwnerOnly(rig.dir.path());
}

// Two writes by qelctl give two entries; qelctl history lists them with the number of fields changed and
// shows one field by field, secrets masked.
TEST(ModuleHistory, QelctlHistoryListsAndShowsTwoWrites)
{
    QTemporaryDir dir;
    const QString writable = dir.filePath("data");
    const QStringList common = {"--data=" QEL_DATA_SOURCE_DIR, "--settings=" + dir.filePath("Settings.ini"),
                                "--writable", writable};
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
    const QString second = makeTemplate("second.tpl", [](config::ConfigModel& m) {
        m.setText(ConfigItem::OwnerName, "Bench4321");
        m.setText(ConfigItem::ApnPassword, "s3cret");
    });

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
    EXPECT_EQ(changes.size(), 2) << keys.join(' ').toStdString();
    EXPECT_EQ(valueIn(two->after, "OwnerName"), "Bench4321");
    EXPECT_EQ(valueIn(two->after, "Password"), "s3cret");
    expectHistoryOwnerOnly(writable);

    CommandRun r = runQelctl(QStringList{"history", "QEL000001"} + common);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList listed = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(listed.size(), 2) << r.out.toStdString();
    EXPECT_TRUE(listed.at(0).trimmed().startsWith("1  ")) << r.out.toStdString();
    EXPECT_TRUE(listed.at(0).contains(QStringLiteral(" write ")));
    EXPECT_TRUE(listed.at(0).endsWith(
        QStringLiteral("%1 fields changed").arg(ModuleHistory::changes(one->before, one->after).size())));
    EXPECT_TRUE(listed.at(1).endsWith(" 2 fields changed")) << r.out.toStdString();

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
    for (const Bad& b : {Bad{{"--show", "3"}, 2}, Bad{{"--show", "0"}, 1}, Bad{{"--show", "x"}, 1}}) {
        SCOPED_TRACE(b.args.join(' ').toStdString());
        EXPECT_EQ(runQelctl(QStringList{"history", "QEL000001"} + b.args + common).code, b.code);
    }
}
