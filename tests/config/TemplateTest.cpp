// The template file: round trip of every carried item, the order of loading with its partial-apply errors,
// key lookup, and the value forms of KISS_OFF, CID, zone voice data and work mode.

#include "AlarmSettingsMapping.h"
#include "CidDescriptionFile.h"
#include "EncryptedLineFile.h"
#include "InputEditing.h"
#include "PhraseNumbers.h"
#include "TemplateFile.h"
#include "UserFlagPanel.h"

#include <QDir>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qel::config;
using I = ConfigItem;

namespace {

// The same phrase is used for saving and loading; UnreadableOrForeignFiles loads with another
// phrase to show that the load then fails.
const QByteArray PassPhrase = "Mubor5Fendix";

// Index 0 is the 1130 event and index 1 is the 1401 event with user elements; fill alternates
// inputs between them, so odd inputs carry 1401 as CID1 shows.
QList<CidDescription> descriptions()
{
    return CidDescriptionFile::parse("Burglary\t1130\tpartition\tzone\t-1\t0\t120\n"
                                     "Open/close by user\t1401\tpartition\tuser\t-1\t0\t136\n")
        .descriptions;
}

// Builds the language list searched by apply and load; when switched is given, each index passed
// to switchTo is appended, so choosing "Lithuanian" records {1}.
TemplateLanguages languages(QList<int>* switched = nullptr)
{
    TemplateLanguages l;
    l.names = {"English", "Lithuanian", "Russian"};
    // The pointer is captured by value, so the list it points to must outlive every call made
    // through the returned object.
    l.switchTo = [switched](int i) {
        if (switched)
            *switched << i;
    };
    return l;
}

// Each target is prepared like its source, so the firmware version and the description list are
// the same when a file is saved and when it is loaded.
void prepare(ConfigModel& m)
{
    // Which keys are written depends on this version; KeysFollowTheFirmware sets 2029 and 2030 to
    // make the key lines disappear.
    m.context().setFirmwareVersion(4005);
    m.setCidDescriptions(descriptions());
}

// A model in which every carried item differs from its start-up default.
void fill(ConfigModel& m)
{
    // fill starts from prepare, so a filled source and a prepared target always share firmware and
    // descriptions.
    prepare(m);
    m.setNumber(I::Channel1Used, 1);
    m.setText(I::Channel1Address, "10.1.2.3");
    m.setText(I::Channel1Port, "5001");
    m.setNumber(I::Channel1Protocol, 2);
    m.setNumber(I::Channel1Transport, 1);
    m.setText(I::Channel1Account, "B12C");
    m.setFlag(I::Channel1Encryption, true);
    m.setText(I::Channel1Key, "00112233445566778899AABBCCDDEEFF");
    m.setNumber(I::Channel2Mode, 2);
    m.setText(I::Channel2Address, "backup.example");
    m.setNumber(I::Channel2Protocol, 1);
    m.setText(I::Channel2Account, "9999");
    m.setText(I::Channel2Key, "FFEE");
    m.setText(I::Apn, "omnitel");
    m.setText(I::ApnUserName, "user");
    m.setText(I::ApnPassword, "pass=word");
    m.setText(I::UsbPassword, "usbpw");
    m.setText(I::OwnerName, "Owner");
    m.setText(I::AccessPin, "123456");
    m.setFlag(I::HeartbeatCheck, true);
    m.setNumber(I::HeartbeatPeriod, 1234);
    m.setNumber(I::ModemRestartPeriod, 5);
    m.setFlag(I::UsbPasswordOn, true);
    m.setFlag(I::TcpStatistics, true);
    m.setNumber(I::ShortCallDuration, 4);
    m.setNumber(I::PeriodicSmsTestInterval, 3);
    m.setFlag(I::AnswerOnlyRegistered, true);
    m.setFlag(I::LimitedTroubleSms, false);
    m.setFlag(I::HeartbeatEventIdOn, true);
    m.setText(I::HeartbeatEventId, "321");
    m.setNumber(I::WorkMode, AdvancedCommunicator);
    m.setFlag(I::SimPinOn, true);
    m.setText(I::SimPin, "0000");
    m.setReal(I::KissOff, 1.2);
    m.setText(I::AdditionalSms0, "GPRS failure:");
    m.setText(I::AdditionalSms1, "Statistics:");
    m.setText(I::HelpText, QByteArray(140, 'h'));
    // Set through the mapping, so the round trip can compare the result with alarmControls instead
    // of the items one by one.
    AlarmSettingsMapping::setAlarmControls(m, {true, true, true, 3, 2, true});
    // User flags as the users page's rules leave them (no "Change arm state on short call" outside the Alarm
    // System, nothing "SMS backup" takes away, "Prohibit module control" only with it).
    constexpr quint8 UserCr[] = {0, 3, 6, 9, 8, 15, 18, 1, 8, 11};
    // Entries 0 to 9 take their two flag bytes from these tables; the comment above gives the
    // rules the values follow.
    constexpr quint8 UserAddCr[] = {0, 7, 6, 17, 16, 3, 2, 49, 48, 51};
    // Entry e gets number "3706" followed by 1000000 + e, so entry 0 is "37061000000" as
    // LineOrderAndForms reads; entries from 10 on get CR e * 3 cut to a byte and no added flags.
    for (int e = 0; e < ConfigModel::PhoneEntryCount; ++e)
        m.setPhoneEntry(e, {"3706" + QByteArray::number(1000000 + e), e < 10 ? UserCr[e] : quint8(e * 3),
                            e < 10 ? UserAddCr[e] : quint8(0)});
    // Each input gets its own SMS text, event, flags, timing and first element row, so input
    // records and states all differ from the defaults.
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        InputRecord r = m.inputRecord(i);
        r.smsText = "Door " + QByteArray::number(i);
        m.setInputRecord(i, r);
        // Alternates event 0 (1130) and event 1 (1401); it also rewrites the input's CID, which is
        // why the state is read only after it.
        InputEditing::selectInputEvent(m, i, i % 2);
        InputState s = m.inputState(i);
        // Inputs 5 and 6 belong to the Advanced communicator mode.
        s.flags = {i < 4 ? 1 + i % 2 : 0, i % 2 == 0, false, true};
        // The timings grow with the input number: input 3 gets 800 ms and 187 seconds, so two
        // inputs never hold the same values.
        s.sensitivityMs = 500 + 100 * i;
        s.violations = 1;
        s.noReactionSeconds = 60 * i + 7;
        // A distinct first element row for each input; LineOrderAndForms reads input 1's CID line
        // with 1401 in group 2.
        s.elements[0].row = i;
        m.setInputState(i, s);
    }
    // "OC 2" belongs to the Advanced communicator mode; the functions that only pulse pulse.
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        m.setOutputState(o, {{o == 1 ? 0 : o, o != 0, false, o == 3}, 100 + o});
    // List numbers 1 to 5 are cast straight to NameList; the round trip reads "N3_63" as Users
    // slot 63, and the name lines show Zone = 1, Module = 2, User = 3, Partition = 4, Pgm = 5.
    for (int list = 1; list <= 5; ++list) {
        for (int slot = 0; slot < ConfigModel::NameSlots; ++slot)
            m.setName(NameList(list), slot, "N" + QByteArray::number(list) + "_" + QByteArray::number(slot));
    }
    for (int n = 0; n < ConfigModel::SmsPhraseCount; ++n)
        m.setSmsPhrase(n, "Phrase " + QByteArray::number(n));
    // Zone z stores 701 + z in slot z % 8, so each zone differs in both the slot and the value.
    for (int z = 0; z < ZoneCount; ++z)
        m.setZoneVoiceIndex(z, z % 8, 701 + z);
}

// Matches "key=" as a prefix with exact case, so "CR" leaves "CR2=" alone and "APN" leaves "apn="
// alone; when no line has the key, the list comes back unchanged.
QList<QByteArray> replaced(QList<QByteArray> lines, const QByteArray& key, const QByteArray& value)
{
    for (QByteArray& line : lines) {
        if (line.startsWith(key + '='))
            line = key + '=' + value;
    }
    return lines;
}

// Removes every line for the key, so a test can insert its own lines without a copy left in the
// list.
QList<QByteArray> removed(QList<QByteArray> lines, const QByteArray& key)
{
    lines.removeIf([&](const QByteArray& line) { return line.startsWith(key + '='); });
    return lines;
}

// Returns the text after the first "key=", keeping any later '='; "<missing>" lets an empty value
// be told apart from an absent line.
QByteArray valueOf(const QList<QByteArray>& lines, const QByteArray& key)
{
    for (const QByteArray& line : lines) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    }
    return "<missing>";
}

} // namespace

TEST(Template, SavedAndLoadedReproducesEveryCarriedItem)
{
    ConfigModel source;
    fill(source);
    QTemporaryDir dir;
    // The "sub/folder" path does not exist yet, so save must succeed without the folders being
    // made first.
    const QString path = dir.filePath(QStringLiteral("sub/folder/a.tpl"));
    QString error;
    // The '.' separator fixes how KISS_OFF is written, so the saved lines don't depend on the
    // system locale.
    ASSERT_TRUE(TemplateFile::save(path, source, "Lithuanian", PassPhrase, '.', &error)) << error.toStdString();

    ConfigModel target;
    prepare(target);
    QList<int> switched;
    // "Lithuanian" is index 1 in languages(), so the load must call switchTo once with 1.
    const TemplateLoadResult result = TemplateFile::load(path, target, PassPhrase, languages(&switched));
    ASSERT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(result.phrase(), qel::lang::phrase::TemplateLoaded);
    EXPECT_EQ(switched, QList<int>{1});

    // Every carried item is in the lines; equal lines mean every item came back.
    EXPECT_EQ(TemplateFile::buildLines(target, "Lithuanian"), TemplateFile::buildLines(source, "Lithuanian"));
    EXPECT_EQ(target.text(I::ApnPassword), QByteArray("pass=word")) << "a value keeps its further '='";
    EXPECT_EQ(target.number(I::Channel2Mode), 2);
    // Entry 59 lies past the ten entries given by the tables, so it checks the computed flag
    // bytes.
    EXPECT_EQ(target.phoneEntry(59), source.phoneEntry(59));
    EXPECT_EQ(target.name(NameList::Users, 63), QByteArray("N3_63"));
    // Zone 63 is the last zone, so this shows that all the voice lines came back, not only the
    // first.
    EXPECT_EQ(target.zoneVoiceIndexes(63), source.zoneVoiceIndexes(63));
    EXPECT_EQ(target.inputState(3), source.inputState(3));
    EXPECT_EQ(target.text(I::HelpText), QByteArray(140, 'h'));
    EXPECT_EQ(AlarmSettingsMapping::alarmControls(target), AlarmSettingsMapping::alarmControls(source));
    EXPECT_EQ(target.number(I::WorkMode), AdvancedCommunicator);
}

// An output with function 5 keeps its duration through the file, although the template writes it
// in another form.
TEST(Template, OutputInMode5KeepsItsDuration)
{
    ConfigModel source;
    prepare(source);
    source.setNumber(I::WorkMode, AlarmSystem);
    // Output 2 with function 5 and a duration of 7 is written as ImpLength2 = 14 and
    // OutputSettingsCR2 = 13; loading these gives back 7.
    source.setOutputState(2, {{5, true, false, false}, 7});
    const QList<QByteArray> lines = TemplateFile::buildLines(source, "English");
    EXPECT_EQ(valueOf(lines, "ImpLength2"), QByteArray("14"));
    EXPECT_EQ(valueOf(lines, "OutputSettingsCR2"), QByteArray("13"));
    EXPECT_EQ(valueOf(lines, "WorkMode"), QByteArray("communicator")) << "the Alarm System mode is written so";

    ConfigModel target;
    prepare(target);
    // apply takes the lines directly, so no file and no pass phrase are involved.
    ASSERT_TRUE(TemplateFile::apply(lines, target, languages()).ok());
    EXPECT_EQ(target.outputRecord(2), (OutputRecord{13, 7}));
    EXPECT_EQ(target.outputState(2).durationSeconds, 7);
}

TEST(Template, LineOrderAndForms)
{
    ConfigModel m;
    fill(m);
    const QList<QByteArray> lines = TemplateFile::buildLines(m, "English");
    // Checked first so that the reads by index below cannot run past the end.
    ASSERT_GE(lines.size(), 20);
    EXPECT_EQ(lines.at(0), QByteArray("Language=English"));
    // The version text is compared exactly, including the space after '='.
    EXPECT_EQ(lines.at(1), QByteArray("Loader_Version= v.3.10"));
    EXPECT_EQ(lines.at(2), QByteArray("ConnectionString1=10.1.2.3:5001"));
    EXPECT_EQ(lines.at(3), QByteArray("ConnectionString2=backup.example"));
    EXPECT_EQ(lines.at(8), QByteArray("ReserveAccount1=9999")) << "channel 2 account first";
    EXPECT_EQ(lines.at(9), QByteArray("ReserveAccount2=B12C"));
    EXPECT_EQ(lines.at(14), QByteArray("EncryptionKey1=00112233445566778899AABBCCDDEEFF"));
    // Each phone entry is written as CR, then AddCR, then the number.
    EXPECT_EQ(lines.at(16), QByteArray("PnCR0=0"));
    EXPECT_EQ(lines.at(17), QByteArray("PnAddCR0=0"));
    EXPECT_EQ(lines.at(18), QByteArray("PhoneNr0=37061000000"));
    EXPECT_EQ(valueOf(lines, "CID1"), QByteArray("6\t64\t16\t32\t0\t"))
        << "1401, group 2, user 0: five bytes, each followed by a TAB";
    // A true flag is written as "-1"; BooleansAndWorkModeWords reads "-1" back as true.
    EXPECT_EQ(valueOf(lines, "HeartBeat_Event_ID_CB"), QByteArray("-1"));
    EXPECT_EQ(valueOf(lines, "Limited_Trouble_SMS"), QByteArray("0"));
    EXPECT_EQ(valueOf(lines, "KISS_OFF"), QByteArray("1.2"));
    // Zone 9's indexes as 18 hex digits; ValuesBeyondWhatTheModuleHoldsAreRefused refuses a longer
    // value.
    EXPECT_EQ(valueOf(lines, "ZoneVoiceData9"), QByteArray("09000A000000000000"));
    EXPECT_EQ(valueOf(lines, "WorkMode"), QByteArray("advanced"));
    EXPECT_EQ(lines.last(), QByteArray("AS_save_event_log=-1"));

    // Names: Zone, User, Module, Pgm, Partition for n = 0, and no Module/Pgm/Partition lines at n = 16.
    const qsizetype zone0 = lines.indexOf("Zone0=N1_0");
    ASSERT_GE(zone0, 0);
    EXPECT_EQ(lines.mid(zone0, 6), (QList<QByteArray>{"Zone0=N1_0", "User0=N3_0", "Module0=N2_0", "Pgm0=N5_0",
                                                      "Partition0=N4_0", "Zone1=N1_1"}));
    const qsizetype zone16 = lines.indexOf("Zone16=N1_16");
    // Only the User16 line lies between Zone16 and Zone17.
    EXPECT_EQ(lines.at(zone16 + 2), QByteArray("Zone17=N1_17"));
}

// Sets items that share the QEL2CR and SMSPSTNCR words to show which of their bits the template
// keeps.
TEST(Template, WordsCarryOnlyTheirTemplateBits)
{
    ConfigModel m;
    prepare(m);
    m.setFlag(I::SimPinOn, true);
    m.setFlag(I::ProtectGprsSettings, true);
    m.setNumber(I::WorkMode, Magellan);
    m.setFlag(I::LimitedTroubleSms, true);
    const QList<QByteArray> lines = TemplateFile::buildLines(m, "English");
    EXPECT_EQ(valueOf(lines, "QEL2CR"), QByteArray::number(600u << 8)) << "SIM PIN, GPRS lock, mode bits left out";
    EXPECT_EQ(valueOf(lines, "SMSPSTNCR"), QByteArray("0")) << "the limited-trouble bit is carried separately";
}

TEST(Template, KeyLookupIgnoresCaseAndTheFirstLineWins)
{
    ConfigModel m;
    prepare(m);
    QList<QByteArray> lines = TemplateFile::buildLines(m, "English");
    // The original APN line is removed first, so only the two inserted lines carry the key.
    lines = removed(lines, "APN");
    // The lower-case line comes first and wins over "APN=second", so lookup ignores case and takes
    // the first line.
    lines.insert(3, "apn=first");
    lines.insert(4, "APN=second");
    ASSERT_TRUE(TemplateFile::apply(lines, m, languages()).ok());
    EXPECT_EQ(m.text(I::Apn), QByteArray("first"));
}

TEST(Template, LoadingRunsTheWindowsRulesInsideOneUpdate)
{
    ConfigModel source;
    prepare(source);
    // With panel rules active, a load must not just copy entry 0's flags into the panel's boxes.
    source.setPhoneEntry(0, {"37060000000", 0x04, 0x10}); // "Call on Alarm" beside "SMS backup"
    const QList<QByteArray> lines = TemplateFile::buildLines(source, "English");

    ConfigModel m;
    prepare(m);
    // The panel shows user 3 before the load, so moving to user 0 is seen as the template's doing.
    UserFlagPanel panel(&m);
    m.setPhoneEntry(3, {"37060000003", 0, 0});
    panel.showUser(3);
    // Spies are attached before apply so that they count only the signals of the load.
    QSignalSpy started(&m, &ConfigModel::updateStarted);
    QSignalSpy finished(&m, &ConfigModel::updateFinished);
    ASSERT_TRUE(TemplateFile::apply(lines, m, languages(), &panel).ok());
    // The whole load is one update, started and finished once.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.front().at(0).value<UpdateKind>(), UpdateKind::TemplateLoad);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(panel.selectedUser(), 0) << "a template shows user 0";
    EXPECT_FALSE(panel.box(UserFlagPanel::Box::CallOnAlarm)) << "with the rules between its boxes";
    EXPECT_EQ(m.phoneEntry(0).cr, 0x04) << "stored back only when the panel is taken (save, send)";
}

TEST(Template, KissOffWithACommaIsReadAsWritten)
{
    ConfigModel m;
    prepare(m);
    // A comma as decimal separator, as a system with that locale would write it.
    const QList<QByteArray> lines = replaced(TemplateFile::buildLines(m, "English"), "KISS_OFF", "1,2");
    ASSERT_TRUE(TemplateFile::apply(lines, m, languages()).ok());
    EXPECT_DOUBLE_EQ(m.real(I::KissOff), 1.2) << "must not silently become 0.8";
    // The third argument of buildLines picks the separator that KISS_OFF is written with.
    EXPECT_EQ(valueOf(TemplateFile::buildLines(m, "English", ','), "KISS_OFF"), QByteArray("1,2"));
    EXPECT_EQ(valueOf(TemplateFile::buildLines(m, "English", '.'), "KISS_OFF"), QByteArray("1.2"));

    const char system = TemplateFile::systemDecimalSeparator();
    EXPECT_TRUE(system == '.' || system == ',');

    // An empty value is the default time; a word is no time and is refused, not read as the default.
    ASSERT_TRUE(TemplateFile::apply(replaced(lines, "KISS_OFF", ""), m, languages()).ok());
    // 0.8 is the default time an empty value stands for.
    EXPECT_DOUBLE_EQ(m.real(I::KissOff), 0.8);
    m.setReal(I::KissOff, 1.2);
    // Reset first, so keeping 1.2 after refusing "fast" shows that the word changed nothing.
    const TemplateLoadResult word = TemplateFile::apply(replaced(lines, "KISS_OFF", "fast"), m, languages());
    EXPECT_EQ(word.key, QByteArray("KISS_OFF"));
    EXPECT_TRUE(word.limit.has_value());
    EXPECT_DOUBLE_EQ(m.real(I::KissOff), 1.2);
}

TEST(Template, ZoneVoiceLinesStopAtTheFirstMissingIndex)
{
    ConfigModel source;
    prepare(source);
    // Slot 0 of every zone holds 750, so a zone that stayed unloaded shows as 0.
    for (int z = 0; z < ZoneCount; ++z)
        source.setZoneVoiceIndex(z, 0, 750);
    ConfigModel target;
    prepare(target);
    // Without ZoneVoiceData5, zones 0 to 4 load; zone 5 and all later zones keep 0 even though
    // their lines are still in the file.
    ASSERT_TRUE(
        TemplateFile::apply(removed(TemplateFile::buildLines(source, "English"), "ZoneVoiceData5"), target, languages())
            .ok());
    EXPECT_EQ(target.zoneVoiceIndexes(4)[0], 750);
    EXPECT_EQ(target.zoneVoiceIndexes(5)[0], 0);
    EXPECT_EQ(target.zoneVoiceIndexes(63)[0], 0);

    // A value with a non-hex character is refused as BadValue and names its key.
    const auto bad = TemplateFile::apply(
        replaced(TemplateFile::buildLines(source, "English"), "ZoneVoiceData7", "07G1000000000000000"), target,
        languages());
    EXPECT_EQ(bad.status, TemplateLoadResult::Status::BadValue);
    EXPECT_EQ(bad.key, QByteArray("ZoneVoiceData7"));
}

TEST(Template, KeysFollowTheFirmware)
{
    ConfigModel old;
    prepare(old);
    // At 2029 no key lines are written, though the key is set and encryption is on.
    old.context().setFirmwareVersion(2029);
    old.setText(I::Channel1Key, "ABCD");
    old.setFlag(I::Channel1Encryption, true);
    const QList<QByteArray> lines = TemplateFile::buildLines(old, "English");
    EXPECT_EQ(valueOf(lines, "EncryptionKey1"), QByteArray("<missing>"));
    EXPECT_EQ(valueOf(lines, "CR").toUInt() & 0x22000000u, 0u) << "no key bits at 2029";

    ConfigModel target;
    prepare(target);
    // At 2030 a file without key lines empties both stored keys instead of keeping the earlier
    // "1234".
    target.context().setFirmwareVersion(2030);
    target.setText(I::Channel1Key, "1234");
    ASSERT_TRUE(TemplateFile::apply(lines, target, languages()).ok());
    EXPECT_EQ(target.text(I::Channel1Key), QByteArray("")) << "no key lines: both key fields emptied";
    EXPECT_EQ(target.text(I::Channel2Key), QByteArray(""));
}

TEST(Template, LockedModuleSavesNoApnPassword)
{
    ConfigModel m;
    prepare(m);
    m.setText(I::ApnPassword, "secret");
    // With settings locked, Password is written empty whatever the model holds.
    m.context().setSettingsLocked(true);
    const QList<QByteArray> lines = TemplateFile::buildLines(m, "English");
    EXPECT_EQ(valueOf(lines, "Password"), QByteArray(""));
    m.context().setSettingsLocked(false);
    ASSERT_TRUE(TemplateFile::apply(lines, m, languages()).ok());
    // Unlocked again before the load, so the empty value is simply loaded and empties the
    // password.
    EXPECT_EQ(m.text(I::ApnPassword), QByteArray(""));
}

TEST(Template, ChannelTwoModeTwoAndThreeLoadAsReserve)
{
    for (quint32 mode : {2u, 3u}) {
        ConfigModel m;
        prepare(m);
        // The channel 2 mode sits at bit 8 and above in CR; mode 2 gives 0x211 and mode 3 gives
        // 0x311, and both load as mode 2.
        const auto lines = replaced(TemplateFile::buildLines(m, "English"), "CR", QByteArray::number(0x11 | mode << 8));
        ASSERT_TRUE(TemplateFile::apply(lines, m, languages()).ok());
        EXPECT_EQ(m.number(I::Channel2Mode), 2) << mode;
    }
}

TEST(Template, BadNumberStopsTheLoadKeepingWhatCameBefore)
{
    ConfigModel source;
    fill(source);
    ConfigModel target;
    prepare(target);
    // "x1" isn't a number, so the load stops at PnAddCR3.
    const auto result = TemplateFile::apply(replaced(TemplateFile::buildLines(source, "English"), "PnAddCR3", "x1"),
                                            target, languages());
    EXPECT_EQ(result.status, TemplateLoadResult::Status::BadValue);
    EXPECT_EQ(result.phrase(), qel::lang::phrase::TemplateBadValue);
    EXPECT_EQ(result.key, QByteArray("PnAddCR3"));
    // APN comes early in the file, so it was applied before the load stopped.
    EXPECT_EQ(target.text(I::Apn), QByteArray("omnitel")) << "applied before the bad value";
    EXPECT_EQ(target.phoneEntry(2), source.phoneEntry(2));
    // PnCR3 precedes PnAddCR3, so it is applied, while PhoneNr3 follows it and stays empty.
    EXPECT_EQ(target.phoneEntry(3).cr, source.phoneEntry(3).cr) << "the CR of entry 3 came before it";
    EXPECT_EQ(target.phoneEntry(3).number, QByteArray());
    EXPECT_EQ(target.number(I::ShortCallDuration), 1) << "SMSPSTNCR comes after: unchanged";
    // The lookup gives text only for the phrase number asked for; the message is that text and a
    // space.
    EXPECT_EQ(result.message([](int n) { return n == 106 ? QByteArray("Bad template") : QByteArray(); }),
              QByteArray("Bad template "));
}

TEST(Template, CidNeedsFiveNumbers)
{
    ConfigModel m;
    prepare(m);
    // Only four numbers, so CID2 is refused.
    const auto lines = replaced(TemplateFile::buildLines(m, "English"), "CID2", "6\t19\t0\t0\t");
    const auto result = TemplateFile::apply(lines, m, languages());
    EXPECT_EQ(result.status, TemplateLoadResult::Status::BadValue);
    EXPECT_EQ(result.key, QByteArray("CID2"));

    // The block is the first five TAB-separated fields; an empty field is no number and must not shift the
    // following ones into its place.
    struct Case
    {
        QByteArray value;
        QByteArray block; // empty: the load ends at CID2
    } cases[] = {
        {"6\t19\t0\t32\t5\t", QByteArray::fromHex("0613002005")},
        {"6\t19\t0\t32\t5", QByteArray::fromHex("0613002005")},
        {"6\t19\t0\t32\t5\t7\t", QByteArray::fromHex("0613002005")},
        {"6\t\t19\t0\t32\t5\t", {}},
        {"6\t19\t0\t32\t\t", {}},
    };
    for (const Case& c : cases) {
        ConfigModel target;
        prepare(target);
        const auto r = TemplateFile::apply(replaced(TemplateFile::buildLines(target, "English"), "CID2", c.value),
                                           target, languages());
        // An empty block marks a case where the load must stop at CID2.
        if (c.block.isEmpty()) {
            EXPECT_EQ(r.status, TemplateLoadResult::Status::BadValue) << c.value.toHex().constData();
            EXPECT_EQ(r.key, QByteArray("CID2"));
        } else {
            ASSERT_TRUE(r.ok()) << c.value.toHex().constData() << " " << r.detail.toStdString();
            // CID2 belongs to input 2, stored as the five bytes in order.
            EXPECT_EQ(target.inputRecord(2).cid, c.block) << c.value.toHex().constData();
        }
    }
}

TEST(Template, BooleansAndWorkModeWords)
{
    struct Case
    {
        QByteArray text;
        bool value;
    } cases[] = {{"-1", true}, {"0", false}, {"5", true}, {"True", true}, {"false", false}, {"yes", false}};
    for (const Case& c : cases) {
        ConfigModel m;
        prepare(m);
        // The flag starts opposite to the expected value, so each case must change it.
        m.setFlag(I::SimPinOn, !c.value);
        ASSERT_TRUE(
            TemplateFile::apply(replaced(TemplateFile::buildLines(m, "English"), "SIM_PIN_CB", c.text), m, languages())
                .ok());
        EXPECT_EQ(m.flag(I::SimPinOn), c.value) << c.text.constData();
    }
    const struct
    {
        QByteArray word;
        int mode;
    } modes[] = {{"ADVANCED", 2}, {"paradox", 3}, {"communicator", 0}, {"", 0}, {"alarm", -1}};
    for (const auto& c : modes) {
        ConfigModel m;
        prepare(m);
        // Starting from 3 shows that "communicator" and "" set 0 rather than leaving it unchanged.
        m.setNumber(I::WorkMode, 3);
        const TemplateLoadResult r =
            TemplateFile::apply(replaced(TemplateFile::buildLines(m, "English"), "WorkMode", c.word), m, languages());
        if (c.mode < 0) {
            // A word the template never writes is refused, not read as the Communicator mode.
            EXPECT_EQ(r.key, QByteArray("WorkMode")) << c.word.constData();
            EXPECT_EQ(m.number(I::WorkMode), 3) << c.word.constData();
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.word.constData();
        EXPECT_EQ(m.number(I::WorkMode), c.mode) << c.word.constData();
    }
}

// A value the module cannot hold as it stands is refused, naming the key and what is allowed; the item keeps
// what it had. The last value that fits is taken as it is.
TEST(Template, ValuesBeyondWhatTheModuleHoldsAreRefused)
{
    // 32 hex digits, the most an encryption key may hold.
    const QByteArray hex32 = "00112233445566778899AABBCCDDEEFF";
    struct Case
    {
        QByteArray key;
        QByteArray fits;
        QByteArray beyond;
        ValueLimit::Kind kind;
        double most;
        // Set to false where saving changes the loaded value, so the check of the value taken as
        // it stands is skipped.
        bool savedAsLoaded = true; // output flags are saved as the output's panel settles them
    } cases[] = {
        {"APN", QByteArray(50, 'a'), QByteArray(51, 'a'), ValueLimit::Kind::Characters, 50},
        {"USBPass", QByteArray(16, '1'), QByteArray(20, '1'), ValueLimit::Kind::Characters, 16},
        {"SIM_PIN", "12345678", "123456789", ValueLimit::Kind::Characters, 8},
        {"ConnectionString1", "10.1.2.3:" + QByteArray(41, '5'), "10.1.2.3:" + QByteArray(42, '5'),
         ValueLimit::Kind::Characters, 50},
        {"ReserveAccount2", "B12C", "B12C0", ValueLimit::Kind::Characters, 4},
        {"PhoneNr0", QByteArray(15, '3'), QByteArray(300, 'A'), ValueLimit::Kind::Characters, 15},
        {"PGMPhonenumber4", QByteArray(15, '3'), QByteArray(16, '3'), ValueLimit::Kind::Characters, 15},
        {"InputSMSPhrase1", QByteArray(50, 'x'), QByteArray(51, 'x'), ValueLimit::Kind::Characters, 50},
        {"AdditionalSMS0", QByteArray(50, 'x'), QByteArray(51, 'x'), ValueLimit::Kind::Characters, 50},
        {"Zone3", QByteArray(16, 'z'), QByteArray(17, 'z'), ValueLimit::Kind::Characters, 16},
        {"SMSPhrase2", QByteArray(16, 'p'), QByteArray(17, 'p'), ValueLimit::Kind::Characters, 16},
        {"Help_Text", QByteArray(140, 'h'), QByteArray(141, 'h'), ValueLimit::Kind::Characters, 140},
        {"EncryptionKey1", hex32, hex32 + "0", ValueLimit::Kind::HexDigits, 32},
        {"EncryptionKey2", hex32, "0011223344556677889900AABBCCDDXX", ValueLimit::Kind::HexDigits, 32},
        {"AccessPIN", "12345678", "123456789", ValueLimit::Kind::PinDigits, 8},
        {"AccessPIN", "1234", "12x4", ValueLimit::Kind::PinDigits, 8},
        {"ImpLength1", "65535", "99999999", ValueLimit::Kind::WholeNumber, 65535},
        {"OutputSettingsCR2", "255", "256", ValueLimit::Kind::WholeNumber, 255, false},
        {"PnCR0", "255", "256", ValueLimit::Kind::WholeNumber, 255},
        {"PnAddCR9", "0", "-1", ValueLimit::Kind::WholeNumber, 255},
        {"Sensivity3", "255", "300", ValueLimit::Kind::WholeNumber, 255},
        {"NoSenseInterval5", "65535", "65536", ValueLimit::Kind::WholeNumber, 65535},
        {"CID4", "255\t0\t0\t0\t0\t", "256\t0\t0\t0\t0\t", ValueLimit::Kind::WholeNumber, 255},
        {"KISS_OFF", "32.7675", "32.8", ValueLimit::Kind::Number, 32.7675},
        {"KISS_OFF", "0", "AAAA", ValueLimit::Kind::Number, 32.7675},
        {"ZoneVoiceData0", "000102030405060708", "00010203040506070809", ValueLimit::Kind::HexDigits, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.constData());
        ConfigModel source;
        fill(source);
        const QList<QByteArray> lines = TemplateFile::buildLines(source, "English");
        // Checked first, so that replaced really changes a line and the case tests something.
        ASSERT_NE(valueOf(lines, c.key), QByteArray("<missing>"));

        ConfigModel fits;
        prepare(fits);
        // The last value that fits goes into a model of its own, apart from the refused one.
        const TemplateLoadResult taken = TemplateFile::apply(replaced(lines, c.key, c.fits), fits, languages());
        ASSERT_TRUE(taken.ok()) << taken.detail.toStdString();
        if (c.savedAsLoaded) {
            EXPECT_EQ(valueOf(TemplateFile::buildLines(fits, "English"), c.key), c.fits) << "taken as it stands";
        }

        ConfigModel beyond;
        prepare(beyond);
        // The refused value goes into a fresh model, so the check below sees only what this load
        // left.
        const TemplateLoadResult refused = TemplateFile::apply(replaced(lines, c.key, c.beyond), beyond, languages());
        EXPECT_EQ(refused.status, TemplateLoadResult::Status::BadValue);
        EXPECT_EQ(refused.key, c.key);
        ASSERT_TRUE(refused.limit.has_value());
        EXPECT_EQ(refused.limit->kind, c.kind);
        // The highest allowed value, e.g. 50 characters for APN or 32.7675 for KISS_OFF.
        EXPECT_DOUBLE_EQ(refused.limit->high, c.most);
        // Compared with the first most characters of the refused value, so a value cut to the
        // limit and stored would also fail.
        EXPECT_NE(valueOf(TemplateFile::buildLines(beyond, "English"), c.key), c.beyond.left(int(c.most)))
            << "nothing of the refused value reaches the item";
    }
}

// The message names the key, the value (a secret masked, a long one cut) and what is allowed.
TEST(Template, ARefusedValueIsExplained)
{
    ConfigModel source;
    fill(source);
    const QList<QByteArray> lines = TemplateFile::buildLines(source, "English");
    // Stands in for the phrase lookup; numbers it does not know give "phrase n".
    const auto english = [](int n) {
        switch (n) {
        case qel::lang::phrase::TemplateValueNotHeld:
            return QStringLiteral("%1 = \"%2\": the module cannot hold this value. Allowed: %3.");
        case qel::lang::phrase::AtMostCharacters:
            return QStringLiteral("at most %1 characters");
        case qel::lang::phrase::NumberFromTo:
            return QStringLiteral("a number from %1 to %2");
        }
        return QStringLiteral("phrase %1").arg(n);
    };
    ConfigModel m;
    prepare(m);
    // The 200-character value is shown as its first 60 characters followed by "...".
    const TemplateLoadResult apn = TemplateFile::apply(replaced(lines, "APN", QByteArray(200, 'a')), m, languages());
    EXPECT_EQ(apn.explanation(english),
              QStringLiteral("APN = \"%1...\": the module cannot hold this value. Allowed: at most 50 characters.")
                  .arg(QString(60, QLatin1Char('a'))));
    const TemplateLoadResult pass =
        TemplateFile::apply(replaced(lines, "USBPass", "12345678901234567890"), m, languages());
    // USBPass is secret, so its value appears neither in the explanation nor in the detail.
    EXPECT_FALSE(pass.explanation(english).contains(QStringLiteral("1234"))) << pass.explanation(english).toStdString();
    EXPECT_FALSE(pass.detail.contains(QStringLiteral("1234"))) << pass.detail.toStdString();
    const TemplateLoadResult kissOff = TemplateFile::apply(replaced(lines, "KISS_OFF", "AAAA"), m, languages());
    EXPECT_TRUE(kissOff.explanation(english).endsWith(QStringLiteral("a number from 0 to 32.7675.")))
        << kissOff.explanation(english).toStdString();
    ConfigModel good;
    prepare(good);
    // A load that succeeds gives an empty explanation.
    EXPECT_TRUE(TemplateFile::apply(lines, good, languages()).explanation(english).isEmpty());
}

TEST(Template, LanguageIsFoundByContainedNameOrTheLoadEnds)
{
    ConfigModel m;
    prepare(m);
    m.setText(I::Apn, "before");
    // The language is written in lower case to show that the name is matched ignoring case.
    QList<QByteArray> lines = TemplateFile::buildLines(m, "english");
    lines = replaced(lines, "APN", "after");
    QList<int> switched;
    TemplateLanguages langs = languages(&switched);
    // "english" is first contained in "English (UK)", so index 1 wins over the exact "English" at
    // index 2.
    langs.names = {"Lietuviu", "English (UK)", "English"};
    ASSERT_TRUE(TemplateFile::apply(lines, m, langs).ok());
    EXPECT_EQ(switched, QList<int>{1}) << "the first entry that contains the value";

    m.setText(I::Apn, "before");
    // When no language matches, the load stops before any other line is applied.
    const auto missing = TemplateFile::apply(replaced(lines, "Language", "Klingon"), m, languages());
    EXPECT_EQ(missing.status, TemplateLoadResult::Status::LanguageMissing);
    // The message is built without the phrase lookup, in fixed English text.
    EXPECT_EQ(missing.message({}), QByteArray("Couldn't find Klingon language on loader"));
    EXPECT_EQ(m.text(I::Apn), QByteArray("before")) << "nothing else changed";

    const auto empty = TemplateFile::apply(replaced(lines, "Language", ""), m, languages());
    EXPECT_EQ(empty.status, TemplateLoadResult::Status::LanguageMissing) << "an empty value matches no language";
}

TEST(Template, UnreadableOrForeignFiles)
{
    ConfigModel m;
    prepare(m);
    m.setText(I::Apn, "kept");
    // A file that can't be opened gives FileError, and its message names the path.
    const auto missing = TemplateFile::load(QStringLiteral("/nonexistent/t.tpl"), m, PassPhrase, languages());
    EXPECT_EQ(missing.status, TemplateLoadResult::Status::FileError);
    EXPECT_EQ(missing.phrase(), qel::lang::phrase::TemplateFileError);
    EXPECT_EQ(missing.message([](int) { return QByteArray("Cannot open"); }),
              QByteArray("Cannot open /nonexistent/t.tpl"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.tpl"));
    // Saved with the default decimal separator.
    ASSERT_TRUE(TemplateFile::save(path, m, "English", PassPhrase));
    // The cipher has no check: a wrong pass phrase is told by the Language line missing from the result.
    const auto wrongPhrase = TemplateFile::load(path, m, "another phrase", languages());
    EXPECT_EQ(wrongPhrase.status, TemplateLoadResult::Status::FileError);
    EXPECT_EQ(wrongPhrase.phrase(), qel::lang::phrase::TemplateFileError);
    // The detail says the file cannot be decrypted, while the model keeps its value.
    EXPECT_TRUE(wrongPhrase.detail.contains(QStringLiteral("cannot decrypt"))) << wrongPhrase.detail.toStdString();
    EXPECT_EQ(m.text(I::Apn), QByteArray("kept"));
}

TEST(Template, ALineBreakInATextStaysInsideItsValue)
{
    ConfigModel m;
    prepare(m);
    // A CR LF in a text must not start a new line in the saved file.
    m.setText(I::OwnerName, "Evil\r\nPnCR0=255");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.tpl"));
    ASSERT_TRUE(TemplateFile::save(path, m, "English", PassPhrase));
    const auto read = EncryptedLineFile::read(path, PassPhrase);
    ASSERT_TRUE(read.ok);
    // Each of the two characters becomes a space, so the text stays within its value.
    EXPECT_EQ(valueOf(read.lines, "OwnerName"), QByteArray("Evil  PnCR0=255"));
    // Only the real PnCR0 line is there, so the text can't add a line of its own.
    EXPECT_EQ(read.lines.count("PnCR0=0"), 1);
}

TEST(Template, SecretKeys)
{
    // The check ignores case, so "encryptionkey2" counts as secret.
    for (const char* key : {"Password", "USBPass", "AccessPIN", "SIM_PIN", "EncryptionKey1", "encryptionkey2"})
        EXPECT_TRUE(TemplateFile::isSecretKey(key)) << key;
    // "SIM_PIN_CB" shares the start of "SIM_PIN" but is not secret, so the check compares whole
    // keys.
    for (const char* key : {"SIM_PIN_CB", "UserName", "APN", "PhoneNr0"})
        EXPECT_FALSE(TemplateFile::isSecretKey(key)) << key;
}
