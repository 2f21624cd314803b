// Live state and the module log: lights as data, the OnUsart item rules, the run name and the log file.
#include "EncryptedLineFile.h"
#include "FileSizeLimit.h"
#include "LanguageContext.h"
#include "LoaderRig.h"
#include "LoaderSettings.h"
#include "ModuleLog.h"
#include "MonitorState.h"
#include "PassPhraseCipher.h"
#include "PhraseNumbers.h"
#include "TestNumbers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qel;
using loader::ModuleLog;
using loader::MonitorState;

TEST(LoaderMonitor, LightsFollowTheirBits)
{
    MonitorState m;
    EXPECT_EQ(MonitorState::lights().size(), 30);
    // These expectations fix which bit of which argument lights which named lamp, so a change of
    // the bit map must change them together.
    m.applyState(0x40 | 0x08, 0x80, 0x01, 0xA202, 3, 7);
    EXPECT_TRUE(m.light("MC55i Flags", "Powered Up"));
    EXPECT_TRUE(m.light("MC55i Flags", "Connected"));
    EXPECT_FALSE(m.light("MC55i Flags", "Present"));
    EXPECT_TRUE(m.light("MC55i Control Request", "Read Data"));
    EXPECT_FALSE(m.light("MC55i Control Process", "Read Data"));
    EXPECT_TRUE(m.light("MC55i Control Process", "Setup"));
    EXPECT_TRUE(m.light("TCP Engine", "Sending"));
    EXPECT_TRUE(m.light("TCP Engine", "Connected"));
    EXPECT_FALSE(m.light("TCP Engine", "Connecting"));
    EXPECT_EQ(m.signalLevel(), 10);
    EXPECT_EQ(m.outBufMessCount(), 3);
    EXPECT_EQ(m.sentCounter(), 7);
    // The QEL2 lights come only from these four link flags, not from applyState.
    m.applyLinkFlags(true, true, false, true);
    EXPECT_TRUE(m.light("QEL2 Flags", "Busy"));
    EXPECT_TRUE(m.light("QEL2 Flags", "Error"));
    // Removal: every light off, the level bar and counters keep their values.
    m.applyLinkFlags(false, false, false, false);
    // Lights are checked by index here, so a lamp added to the table is covered without a new
    // name.
    for (int i = 0; i < MonitorState::lights().size(); ++i)
        EXPECT_FALSE(m.light(i)) << i;
    EXPECT_EQ(m.signalLevel(), 10);
    EXPECT_EQ(m.sentCounter(), 7);
}

TEST(LoaderModuleLog, ItemRules)
{
    // In the fourth case's header these four values appear in hex, two digits each and four for
    // the last.
    const ModuleLog::Registers r{0x1A, 0x02, 0xFF, 0x0C01};
    struct Case
    {
        QByteArray text;
        bool outGoing, registers;
        QByteArray item;
    };
    // Outgoing text gets ">>" and incoming text gets "<<". A NUL shows as a dot, a line feed as a
    // space, and a CR LF ending leaves one trailing space. With registers on, the header line and
    // CR LF come first.
    const Case cases[] = {
        {"AT+CSQ\r\n", true, false, ">>AT+CSQ "},
        {"+CSQ: 20\r\n", false, false, "<<+CSQ: 20 "},
        {QByteArray("a\0b\nc", 5), false, true, "<<a.b c"},
        {"AT", true, true, "MC55iCR:1A MC55iSR02 MC55iFlagsFF TCPSR0C01\r\n>>AT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModuleLog::buildItem(c.text, c.outGoing, c.registers, r), c.item) << c.item.constData();
}

TEST(LoaderModuleLog, RunNameAndFileRoundTrip)
{
    const QDateTime start(QDate(2014, 3, 3), QTime(8, 0));
    const QDateTime end(QDate(2014, 3, 3), QTime(9, 5));
    // The date and time parts are not zero-padded, and start and end are joined by " - ".
    EXPECT_EQ(ModuleLog::runName(start, end), "2014_3_3 8_0 - 2014_3_3 9_5");

    QTemporaryDir dir;
    ModuleLog log;
    // The prefix is added even when the text already starts with it, which gives ">>>>one". An
    // empty Registers prints all zeros in the header.
    log.append(">>one", true, false, {});
    log.append("two", true, true, {});
    const QString path = ModuleLog::filePath(dir.path(), ModuleLog::runName(start, end));
    EXPECT_TRUE(path.endsWith("Logs/2014_3_3 8_0 - 2014_3_3 9_5.gsl"));
    ASSERT_TRUE(log.save(path, "Tarn7Vups"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    const QByteArray plain = ">>>>one\r\nMC55iCR:00 MC55iSR00 MC55iFlags00 TCPSR0000\r\n>>two\r\n";
    // The file holds exactly the cipher output of the items joined by CR LF. The inequality makes
    // sure the stored bytes are not the plain text.
    EXPECT_EQ(stored, config::PassPhraseCipher::crypt(plain, "Tarn7Vups"));
    EXPECT_NE(stored, plain);
}

TEST(LoaderModuleLog, TrafficOfTheRunIsSavedEncryptedAtClose)
{
    emu::EmulatorOptions o;
    // A short monitoring period makes the emulator produce log traffic quickly.
    o.monitoringPeriodMs = 2;
    LoaderRig rig(o);
    ASSERT_TRUE(rig.waitReadOuts(1));
    ASSERT_TRUE(spinUntil([&] { return rig.controller->moduleLog().items().size() >= 10; }, 5000));
    EXPECT_TRUE(spinUntil([&] { return rig.controller->monitor()->light("QEL2 Flags", "Monitoring"); }, 2000));
    // close puts the given end time into the file name, and the expected path is rebuilt from the
    // same value.
    const QDateTime end = QDateTime::currentDateTime().addSecs(60);
    const QList<QByteArray> items = rig.controller->moduleLog().items();
    // Under a 022 mask, a default-created file would come out 0644, so an 0600 result shows that
    // the mode is set when the log is written. The old mask is restored right after.
    const mode_t mask = ::umask(022);
    const QString path = rig.controller->close(end);
    ::umask(mask);
    ASSERT_FALSE(path.isEmpty());
    // The traffic holds the module's numbers: the user's alone, as the change history is.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600)) << std::oct << (info.st_mode & 07777);
    EXPECT_TRUE(rig.ui.messages.isEmpty()) << "a saved log is not announced at close";
    EXPECT_EQ(path, loader::ModuleLog::filePath(rig.dir.path(), ModuleLog::runName(rig.controller->runStart(), end)));
    const config::EncryptedLineFile::ReadResult read = config::EncryptedLineFile::read(path, "Tarn7Vups");
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // The decrypted lines equal the log items, and each starts with a direction prefix, so no
    // register header line is stored.
    EXPECT_EQ(read.lines, items);
    for (const QByteArray& line : read.lines)
        EXPECT_TRUE(line.startsWith("<<") || line.startsWith(">>")) << line.constData();
}

// A log that cannot be saved when the run ends (a full disk: a size limit here, SIGXFSZ ignored) is said
// once, with the cause, in a message of the language file; nothing half-written is left.
TEST(LoaderModuleLog, ALogLostAtCloseIsSaidOnce)
{
    emu::EmulatorOptions o;
    o.monitoringPeriodMs = 2;
    LoaderRig rig(o);
    ASSERT_TRUE(rig.waitReadOuts(1));
    ASSERT_TRUE(spinUntil([&] { return rig.controller->moduleLog().items().size() >= 10; }, 5000));
    rig.ui.messages.clear();
    QString path;
    {
        // The size limit lives only for the scope around close, so the later folder listing runs
        // without it.
        const FileSizeLimit limit(16);
        path = rig.controller->close();
    }
    EXPECT_TRUE(path.isEmpty());
    ASSERT_EQ(rig.ui.messages.size(), 1) << "one message for the whole log";
    EXPECT_EQ(rig.ui.messages.front().phrase, lang::phrase::LogNotSaved);
    EXPECT_EQ(rig.ui.messages.front().kind, loader::MessageKind::Error);
    EXPECT_TRUE(rig.ui.messages.front().text.contains("could not be saved: cannot save "))
        << rig.ui.messages.front().text.toStdString();
    EXPECT_TRUE(rig.ui.messages.front().text.contains("the file would be too large"))
        << rig.ui.messages.front().text.toStdString();
    // The Logs folder holds no file afterwards.
    EXPECT_TRUE(QDir(rig.dir.filePath("Logs")).entryList(QDir::Files).isEmpty()) << "no half-written log";
}

TEST(LoaderModuleLog, SaveLogAndCloseWithoutTrafficOrInServiceMode)
{
    {
        // Without service mode and with no traffic to log, saveLog fails quietly, and close
        // neither writes a file nor creates the Logs folder.
        LoaderRig rig;
        ASSERT_TRUE(rig.waitReadOuts(1));
        EXPECT_FALSE(rig.controller->saveLog());
        EXPECT_TRUE(rig.ui.messages.isEmpty());
        EXPECT_TRUE(rig.controller->close().isEmpty());
        EXPECT_FALSE(QDir(rig.dir.filePath("Logs")).exists());
    }
    {
        emu::EmulatorOptions o;
        o.monitoringPeriodMs = 2;
        LoaderRig rig(o, true);
        // The spy counts logItemAdded signals while items arrive.
        QSignalSpy shown(rig.controller.get(), &loader::LoaderController::logItemAdded);
        ASSERT_TRUE(spinUntil([&] { return rig.controller->moduleLog().items().size() >= 3; }, 5000));
        EXPECT_GE(shown.count(), 3) << "service mode feeds the log window";
        EXPECT_TRUE(rig.controller->saveLog());
        EXPECT_EQ(rig.ui.messages.back().phrase, lang::phrase::LogSaved);
        EXPECT_EQ(rig.ui.messages.back().kind, loader::MessageKind::Confirmation);
        // The name is rebuilt with the current time, so the save and the check must fall in the
        // same minute.
        EXPECT_TRUE(rig.ui.messages.back().text.contains(
            ModuleLog::runName(rig.controller->runStart(), QDateTime::currentDateTime())));
        EXPECT_EQ(QDir(rig.dir.filePath("Logs")).entryList(QDir::Files).size(), 1);
        EXPECT_TRUE(rig.controller->close().isEmpty()) << "no log file at close in service mode";
    }
    {
        // A save that cannot be done is said, not passed over.
        emu::EmulatorOptions o;
        o.monitoringPeriodMs = 2;
        LoaderRig rig(o, true);
        ASSERT_TRUE(spinUntil([&] { return rig.controller->moduleLog().items().size() >= 3; }, 5000));
        // A plain file named Logs stops the folder from being created.
        QFile blocker(rig.dir.filePath("Logs"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        EXPECT_FALSE(rig.controller->saveLog());
        ASSERT_FALSE(rig.ui.messages.isEmpty());
        EXPECT_EQ(rig.ui.messages.back().kind, loader::MessageKind::Error);
        EXPECT_EQ(rig.ui.messages.back().phrase, lang::phrase::LogNotSaved) << "a message of the language file";
        EXPECT_TRUE(rig.ui.messages.back().text.contains("could not be saved"));
    }
    {
        // The same in the user's language, naming the log.
        auto& languages = lang::LanguageContext::instance();
        ASSERT_TRUE(languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt")).ok);
        ASSERT_TRUE(languages.selectLanguage(QByteArray("Russian")));
        emu::EmulatorOptions o;
        o.monitoringPeriodMs = 2;
        LoaderRig rig(o, true);
        ASSERT_TRUE(spinUntil([&] { return rig.controller->moduleLog().items().size() >= 3; }, 5000));
        QFile blocker(rig.dir.filePath("Logs"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        EXPECT_FALSE(rig.controller->saveLog());
        ASSERT_FALSE(rig.ui.messages.isEmpty());
        const QString said = rig.ui.messages.back().text;
        const QString phrase = lang::widePhrase(lang::phrase::LogNotSaved);
        // The language is reset before the assertions, so a failed one cannot leave the shared
        // instance in Russian for later tests.
        languages.reset();
        ASSERT_TRUE(phrase.contains(QStringLiteral("%1")));
        // Only the phrase text before the %1 placeholder is compared.
        EXPECT_TRUE(said.startsWith(phrase.left(phrase.indexOf(QStringLiteral("%1"))))) << said.toStdString();
        EXPECT_FALSE(said.contains("could not be saved")) << said.toStdString();
        EXPECT_TRUE(
            said.contains(ModuleLog::runName(rig.controller->runStart(), QDateTime::currentDateTime()).left(10)))
            << said.toStdString();
    }
}

TEST(LoaderModuleLog, ReconnectEmptiesTheLog)
{
    emu::EmulatorOptions o;
    o.monitoringPeriodMs = 2;
    LoaderRig rig(o);
    ASSERT_TRUE(spinUntil([&] { return rig.controller->moduleLog().items().size() >= 5; }, 5000));
    rig.emulator.setMonitoringPeriodMs(0);
    rig.bus->unplug();
    ASSERT_TRUE(spinUntil([&] { return !rig.link()->isConnected(); }, 2000));
    // The log survives the disconnect and is emptied only once the link connects again.
    EXPECT_FALSE(rig.controller->moduleLog().isEmpty());
    // The status-light refresh switches every light off; the level and counters stay.
    const int level = rig.controller->monitor()->signalLevel();
    // The test waits up to 500 ms for every light to go off.
    EXPECT_TRUE(spinUntil(
        [&] {
            for (int i = 0; i < MonitorState::lights().size(); ++i)
                if (rig.controller->monitor()->light(i))
                    return false;
            return true;
        },
        500));
    EXPECT_EQ(rig.controller->monitor()->signalLevel(), level);
    rig.bus->plugIn();
    ASSERT_TRUE(spinUntil([&] { return rig.link()->isConnected(); }, 2000));
    EXPECT_TRUE(rig.controller->moduleLog().isEmpty());
}

TEST(LoaderTestNumbers, LoadStoreAndAsk)
{
    QTemporaryDir dir;
    const config::LoaderSettings settings{config::SettingsFile(dir.filePath("Settings.ini"))};
    ASSERT_TRUE(settings.setValue(config::Setting::PhoneNumber1, "37060000001"));
    ASSERT_TRUE(settings.setValue(config::Setting::PhoneNumber2, "123"));
    ASSERT_TRUE(settings.setValue(config::Setting::PhoneNumber3, "37060000003"));
    // load returns only numbers of a valid length, so "123" is skipped.
    EXPECT_EQ(loader::TestNumbers::load(settings), (QList<QByteArray>{"37060000001", "37060000003"}));
    // store writes the numbers in order to PhoneNumber1 onward, and a number of the wrong length
    // leaves its key as it was.
    ASSERT_TRUE(loader::TestNumbers::store(settings, {"37069999991", "short", "37069999993", "37069999994"}));
    EXPECT_EQ(settings.value(config::Setting::PhoneNumber1), "37069999991");
    EXPECT_EQ(settings.value(config::Setting::PhoneNumber2), "123") << "a wrong length leaves the key";
    EXPECT_EQ(settings.value(config::Setting::PhoneNumber3), "37069999993");

    LoaderRig rig({}, true);
    ASSERT_TRUE(rig.waitReadOuts(1));
    config::LoaderSettings rigSettings{config::SettingsFile(rig.dir.filePath("Settings.ini"))};
    ASSERT_TRUE(rigSettings.setValue(config::Setting::PhoneNumber, "37060000000"));
    // The queued answers go to the next two prompts. The first number is too short and is refused
    // with a message, and the second is accepted.
    rig.ui.texts = {QByteArray("3706"), QByteArray("37061234567")};
    EXPECT_EQ(rig.controller->askNewTestNumber(), std::nullopt);
    EXPECT_EQ(rig.ui.messages.back().text, "Numeris neteisingas");
    EXPECT_EQ(rig.controller->askNewTestNumber(), QByteArray("37061234567"));
    // The prompt proposes the number stored under PhoneNumber.
    EXPECT_EQ(rig.ui.proposals.front(), "37060000000");
    // Closing in service mode stores the combo's numbers.
    rig.controller->close(QDateTime::currentDateTime(), {"37061234567"});
    EXPECT_EQ(rigSettings.value(config::Setting::PhoneNumber1), "37061234567");
}
