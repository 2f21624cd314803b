// The configuration model: defaults, change signals and the model operations (store and show of phone
// entries, inputs and outputs, names, phrases, zone voice, alarm settings, flag words).

#include "AlarmSettingsMapping.h"
#include "CidDescriptionFile.h"
#include "CompositeValues.h"
#include "ConfigModel.h"
#include "FactoryReset.h"
#include "FlagWordMapping.h"
#include "InputEditing.h"
#include "OutputEditing.h"
#include "PhraseNumbers.h"
#include "UserFlagPanel.h"
#include "protocol/NameLists.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace qel::config;
using I = ConfigItem;

namespace {

// Declared constexpr so that its results can serve as the case labels of the switch in testPhrase.
// It reads the default name phrase of the list at the enum's integer value.
constexpr int namePhrase(NameList list)
{
    return qel::protocol::nameList(int(list))->defaultNamePhrase;
}

// The default name phrases give their words; every other phrase is "P" and its number.
QByteArray testPhrase(int n)
{
    // Each name list's default phrase gives a word, so the default names below read as "Zone1" or
    // "User63". If two lists shared a phrase number, the switch would not compile because of the
    // duplicate case labels.
    switch (n) {
    case namePhrase(NameList::Zones):
        return "Zone";
    case namePhrase(NameList::Users):
        return "User";
    case namePhrase(NameList::Modules):
        return "Module";
    case namePhrase(NameList::Partitions):
        return "Partition";
    case namePhrase(NameList::Pgms):
        return "PGM";
    default:
        return "P" + QByteArray::number(n);
    }
}

// Gives the same text that testPhrase returns for a phrase outside the name lists, so expected SMS
// phrases can be written by phrase number.
QByteArray phraseNumber(int n)
{
    return "P" + QByteArray::number(n);
}

QList<CidDescription> descriptions()
{
    // Four description lines, whose order sets the event indexes the tests select: 0 Burglary, 1
    // Open/close, 2 Fire, 3 Periodic test. Index 4, one past the last, is the custom item.
    const QByteArray file = "Burglary\t1130\tpartition\tzone\t-1\t0\t120\n"
                            "Open/close by user\t1401\tpartition\tuser\t-1\t0\t136\n"
                            "Fire alarm\t1110\tpartition\tzone\t-1\t-1\t110\n"
                            "Periodic test report\t1602\tnull\tnull\t0\t0\t139\n";
    // Only the parsed descriptions are kept; the rest of the parse result is dropped.
    return CidDescriptionFile::parse(file).descriptions;
}

} // namespace

TEST(ConfigModel, StartupDefaults)
{
    ConfigModel m;
    EXPECT_EQ(m.number(I::HeartbeatPeriod), 600);
    EXPECT_EQ(m.text(I::HeartbeatEventId), QByteArray("602"));
    EXPECT_TRUE(m.flag(I::LimitedTroubleSms));
    EXPECT_DOUBLE_EQ(m.real(I::KissOff), 0.8);
    EXPECT_EQ(m.number(I::ModemRestartPeriod), 1);
    EXPECT_EQ(m.text(I::Channel1Account), QByteArray(""));
    EXPECT_EQ(m.inputRecord(5).smsText, QByteArray("Input6"));
    EXPECT_EQ(m.inputState(0).sensitivityMs, 400);
    EXPECT_EQ(m.zoneVoiceIndexes(63), ZoneVoiceIndexes{});
    // The protocol count depends on the firmware version. With no version it is 5, with 2029 it is
    // 2 and with 2030 it is 3, so the step lies between those two versions.
    EXPECT_EQ(m.context().protocolCount(), 5) << "the window's list before any connect";
    m.context().setFirmwareVersion(2029);
    EXPECT_EQ(m.context().protocolCount(), 2);
    m.context().setFirmwareVersion(2030);
    EXPECT_EQ(m.context().protocolCount(), 3);
}

TEST(ConfigModel, SettingAValueRaisesOneChangeSignal)
{
    ConfigModel m;
    QSignalSpy items(&m, &ConfigModel::itemChanged);
    m.setText(I::Apn, "internet");
    // Setting the same text a second time raises no signal, so three calls give two signals.
    m.setText(I::Apn, "internet");
    m.setFlag(I::HeartbeatCheck, true);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).at(0).value<ConfigItem>(), I::Apn);
    EXPECT_EQ(items.at(1).at(0).value<ConfigItem>(), I::HeartbeatCheck);

    QSignalSpy names(&m, &ConfigModel::nameChanged);
    QSignalSpy phones(&m, &ConfigModel::phoneEntryChanged);
    // Output names live in the Partitions list. Output 1 is written at index 5, and output 0 is
    // read from index 4 further down as "Partition5".
    OutputEditing::setOutputName(m, 1, "Gate");
    // The phone entry braces hold the number, then cr, then addCr.
    m.setPhoneEntry(12, {"37060000000", 0x80, 0});
    EXPECT_EQ(names.size(), 1);
    EXPECT_EQ(m.name(NameList::Partitions, 5), QByteArray("Gate"));
    EXPECT_EQ(phones.size(), 1);
}

TEST(ConfigModel, OutOfRangeIndexesWriteNothing)
{
    ConfigModel m;
    QSignalSpy phones(&m, &ConfigModel::phoneEntryChanged);
    // Each write targets a slot past its list's end. Phone entries are tried at 60 and -1, PGM
    // names at 64 (slots 0 to 63), name list 6, and SMS phrase 19 (phrases 0 to 18). The zone
    // voice block's first byte is 0x40, which is zone 64.
    m.setPhoneEntry(60, {"1", 1, 1});
    m.setPhoneEntry(-1, {"1", 1, 1});
    m.setName(NameList::Pgms, 64, "x");
    m.setName(NameList(6), 0, "x");
    m.setSmsPhrase(19, "x");
    EXPECT_FALSE(m.applyZoneVoiceBlock(QByteArray::fromHex("400101010101010101")));
    EXPECT_EQ(phones.size(), 0);
    // Reading an out-of-range phone entry still returns an entry, with an empty number.
    EXPECT_EQ(m.phoneEntry(60).number, QByteArray());
}

TEST(ConfigModel, FactoryDefaultsRespectTheLock)
{
    ConfigModel m;
    m.context().setFirmwareVersion(4005);
    m.setText(I::Apn, "internet");
    m.setText(I::Channel1Account, "12");
    m.setNumber(I::ModemRestartPeriod, 2);
    m.setFlag(I::AlarmEveryEvent, true);
    m.context().setSettingsLocked(true);
    // While locked, the APN and the channel 1 account survive, but the other items still reset.
    // ModemRestartPeriod becomes 6, not its startup value of 1. AlarmEveryEvent is cleared, and
    // the PIN comes from the argument.
    FactoryReset::applyFactoryDefaults(m, "7394");
    EXPECT_EQ(m.text(I::Apn), QByteArray("internet")) << "locked: APN kept";
    EXPECT_EQ(m.text(I::Channel1Account), QByteArray("12"));
    EXPECT_EQ(m.number(I::ModemRestartPeriod), 6);
    EXPECT_EQ(m.number(I::ShortCallDuration), 3);
    EXPECT_EQ(m.text(I::AccessPin), QByteArray("7394"));
    EXPECT_FALSE(m.flag(I::AlarmEveryEvent));

    m.context().setSettingsLocked(false);
    // Unlocked, the reset also empties the APN and sets the account to "0000".
    FactoryReset::applyFactoryDefaults(m, "1111");
    EXPECT_EQ(m.text(I::Apn), QByteArray(""));
    EXPECT_EQ(m.text(I::Channel1Account), QByteArray("0000"));
    EXPECT_EQ(m.text(I::AccessPin), QByteArray("1111"));
}

TEST(ConfigModel, storePhonePanel)
{
    ConfigModel m;
    // The panel edits the model passed in. The local flags only record what the boxes were set to,
    // for the comparison at the end.
    UserFlagPanel panel(&m);
    UserFlags flags;
    flags.armingSms = true;
    flags.alarmSms = true;
    flags.smartphoneApp = 2;
    panel.setBox(UserFlagPanel::Box::ArmingSms, true);
    panel.setBox(UserFlagPanel::Box::AlarmSms, true);
    panel.setSmartphoneApp(2);

    m.setPhoneEntry(3, {"37061234567", 0, 0});
    EXPECT_TRUE(panel.storePhonePanel(3));
    // The ArmingSms and AlarmSms boxes plus smartphone app 2 encode as cr 0x41 and addCr 0x40.
    EXPECT_EQ(m.phoneEntry(3), (PhoneEntry{"37061234567", 0x41, 0x40}));

    EXPECT_TRUE(panel.storePhonePanel(4)) << "empty number";
    // With no number, both flag bytes are stored as zero, whatever the boxes show.
    EXPECT_EQ(m.phoneEntry(4), (PhoneEntry{"", 0, 0})) << "whatever the check boxes show";

    // User entries run from 0 to 9, so entry 10 is refused and left empty.
    EXPECT_FALSE(panel.storePhonePanel(10)) << "entries above 9 are refused";
    EXPECT_EQ(m.phoneEntry(10), PhoneEntry{});

    // Showing entry 4 loads default flags. Showing entry 3 then brings back exactly the flags
    // stored from the boxes, so store and show round-trip.
    panel.showPhoneEntry(4);
    EXPECT_EQ(panel.flags(), UserFlags{});
    panel.showPhoneEntry(3);
    EXPECT_EQ(panel.flags(), flags);
}

TEST(ConfigModel, TcpcrWithHiddenPstnBoxes)
{
    ConfigModel m;
    m.context().setFirmwareVersion(4005);
    // With firmware 4005 and the PSTN option hidden, the two PSTN bits encode as set.
    EXPECT_EQ(FlagWordMapping::encodeTcpcr(m) & 0x3000u, 0x3000u) << "hidden boxes count as set";
    FlagWordMapping::applyTcpcr(m, 0x3000 | 0x11);
    EXPECT_FALSE(m.flag(I::Channel1PutSameToPstn)) << "not applied to hidden boxes";
    m.context().setPstnOptionVisible(true);
    // Once the option is visible, unset PSTN flags encode as 0, and bit 0x1000 alone sets only
    // channel 1's flag.
    EXPECT_EQ(FlagWordMapping::encodeTcpcr(m) & 0x3000u, 0u);
    FlagWordMapping::applyTcpcr(m, 0x1000 | 0x11);
    EXPECT_TRUE(m.flag(I::Channel1PutSameToPstn));
    EXPECT_FALSE(m.flag(I::Channel2PutSameToPstn));
    FlagWordMapping::applyTcpcr(m, 0x22000000 | 0x11, false);
    EXPECT_FALSE(m.flag(I::Channel1Encryption)) << "encryption bits not applied when asked";
}

TEST(ConfigModel, EncodeInputFromDescriptionAndSlots)
{
    ConfigModel m;
    m.setCidDescriptions(descriptions());
    // Choosing Burglary puts the partition in slot 0 and the zone in slot 1. The zone row starts
    // at the input's own number, here 2.
    InputEditing::selectInputEvent(m, 2, 0); // Burglary: partition, zone
    InputState s = m.inputState(2);
    EXPECT_TRUE(s.elements[0].inUse);
    EXPECT_EQ(s.elements[0].list, NameList::Partitions);
    EXPECT_EQ(s.elements[1].list, NameList::Zones);
    EXPECT_EQ(s.elements[1].row, 2) << "the zone of the input's own number";
    s.flags.function = 1;
    s.sensitivityMs = 1200;
    s.noReactionSeconds = 3723;
    s.elements[0].row = 1;
    m.setInputState(2, s);
    const InputRecord r = InputEditing::encodeInput(m, 2);
    EXPECT_EQ(r.cr, 1);
    // Sensitivity is kept in milliseconds and sent in tenths of a second: 1200 ms goes out as 12.
    // Further down, 30 is shown as 3000 ms. The no-reaction time passes through unchanged.
    EXPECT_EQ(r.sensitivity, 12);
    EXPECT_EQ(r.noSenseInterval, 3723);
    EXPECT_EQ(r.cid, QByteArray::fromHex("0613002003")) << "group 2 (row 1 + 1), zone 3 (row 2 + 1)";
    // SMS texts number inputs from 1, so input 2 is "Input3".
    EXPECT_EQ(r.smsText, QByteArray("Input3"));
}

TEST(ConfigModel, EventChangeAppliesTheDescriptionFlags)
{
    ConfigModel m;
    m.setCidDescriptions(descriptions());
    InputState s;
    // The restore flag is set beforehand so the test can see whether a later event change keeps or
    // clears it.
    s.flags.restore = true;
    m.setInputState(0, s);
    InputEditing::selectInputEvent(m, 0, 2); // Fire: restore offered, 24H set
    EXPECT_TRUE(m.inputState(0).flags.restore);
    EXPECT_TRUE(m.inputState(0).flags.is24Hour);
    InputEditing::selectInputEvent(m, 0, 3); // Test: no restore, no slots
    EXPECT_FALSE(m.inputState(0).flags.restore);
    EXPECT_FALSE(m.inputState(0).flags.is24Hour);
    EXPECT_FALSE(m.inputState(0).elements[0].inUse);
    EXPECT_FALSE(m.inputState(0).elements[1].inUse);
    // The periodic test event uses no slots, so its encoded block carries no group or zone.
    EXPECT_EQ(InputEditing::encodeInput(m, 0).cid, QByteArray::fromHex("0660200000"));
}

TEST(ConfigModel, ShowInputFindsTheEventAndItsNumbers)
{
    ConfigModel m;
    m.setCidDescriptions(descriptions());
    InputRecord r = m.inputRecord(1);
    r.cr = 0x61;
    r.sensitivity = 30;                        // beyond the spin edit, kept as the module holds it
    r.cid = QByteArray::fromHex("0740100005"); // qualifier 7: code 3401, zone 5
    m.setInputRecord(1, r);
    InputEditing::showInput(m, 1);
    // The custom item's index equals the description count, 4.
    EXPECT_EQ(m.inputState(1).eventIndex, 4) << "3401 is no description: the custom item after the last one";
    EXPECT_EQ(m.inputState(1).sensitivityMs, 3000);
    EXPECT_EQ(InputEditing::encodeInput(m, 1).sensitivity, 30);
    EXPECT_TRUE(m.inputState(1).customRestore);
    EXPECT_EQ(m.inputState(1).customEventCode, QByteArray("401"));
    EXPECT_EQ(InputEditing::encodeInput(m, 1).cid, r.cid) << "the custom event keeps the stored block";

    r.cid = QByteArray::fromHex("0640101005"); // 1401, group 1, user 5
    m.setInputRecord(1, r);
    InputEditing::showInput(m, 1);
    const InputState s = m.inputState(1);
    EXPECT_EQ(s.eventIndex, 1);
    EXPECT_EQ(s.elements[0].row, 0) << "partition 1 is row 0";
    EXPECT_EQ(s.elements[1].row, 5) << "users count from 0";
    // These flags come from cr 0x61 as stored, since showInput reads the flags from the record.
    EXPECT_EQ(s.flags, (InputFlags{1, false, true, true}));
    EXPECT_EQ(InputEditing::encodeInput(m, 1).cid, r.cid);

    r.cid = QByteArray::fromHex("0640101099"); // user 99: beyond 64 choices
    m.setInputRecord(1, r);
    InputEditing::showInput(m, 1);
    EXPECT_EQ(m.inputState(1).elements[1].row, 0) << "beyond the limit: the slot keeps its reset row";

    r.cid = QByteArray::fromHex("06401010");
    m.setInputRecord(1, r);
    InputEditing::showInput(m, 1);
    // The index is still 1 from the previous showInput, so a 4-byte block leaves the shown state
    // as it was.
    EXPECT_EQ(m.inputState(1).eventIndex, 1) << "a short block decodes to nothing";
}

TEST(ConfigModel, CustomEventInAlarmSystemMode)
{
    ConfigModel m;
    m.setCidDescriptions(descriptions());
    m.setNumber(I::WorkMode, AlarmSystem);
    InputRecord r = m.inputRecord(0);
    // A code of 987 matches no description.
    r.cid = QByteArray::fromHex("0698701234");
    m.setInputRecord(0, r);
    InputEditing::showInput(m, 0);
    InputState s = m.inputState(0);
    EXPECT_EQ(s.eventIndex, 4) << "the item after the last description";
    EXPECT_EQ(s.customEventCode, QByteArray("987"));
    EXPECT_EQ(s.customGroup, 1);
    EXPECT_EQ(s.customZone, 234);
    s.customRestore = true;
    s.customEventCode = "12";
    m.setInputState(0, s);
    // Restore raises the qualifier to 7. The two-digit code "12" goes out padded as 012, and the
    // held group and zone are kept.
    EXPECT_EQ(InputEditing::encodeInput(m, 0).cid, QByteArray::fromHex("0701201234"));

    InputEditing::selectInputEvent(m, 0, 0);
    // In the Alarm System mode, Burglary offers 6 zone choices and a single partition.
    EXPECT_EQ(m.inputState(0).elements[1].choices, 6) << "six zones in the Alarm System mode";
    EXPECT_EQ(m.inputState(0).elements[0].choices, 1);
}

// An event the module holds that matches no description is shown and kept as the custom event in every
// work mode; outside the Alarm System mode the custom item is offered only for such an event.
TEST(ConfigModel, AnEventNoDescriptionMatchesIsTheCustomEventInEveryMode)
{
    // Each work mode gets a fresh model, so nothing carries over between modes.
    for (const int mode : {Communicator, AlarmSystem, AdvancedCommunicator, Magellan}) {
        SCOPED_TRACE(mode);
        ConfigModel m;
        m.setCidDescriptions(descriptions());
        m.setNumber(I::WorkMode, mode);
        InputRecord r = m.inputRecord(3);
        r.cid = QByteArray::fromHex("0798701234"); // 3987, group 1, zone 234
        m.setInputRecord(3, r);
        InputEditing::showInput(m, 3);
        const InputState& s = m.inputState(3);
        EXPECT_TRUE(InputEditing::customEventChosen(m, 3));
        EXPECT_TRUE(s.customRestore);
        EXPECT_EQ(s.customEventCode, QByteArray("987"));
        EXPECT_EQ(s.customGroup, 1);
        EXPECT_EQ(s.customZone, 234);
        EXPECT_EQ(InputEditing::encodeInput(m, 3).cid, r.cid) << "an unedited input sends what it held";

        InputEditing::selectInputEvent(m, 3, 0);
        // Leaving the custom item and returning to index 4 still encodes the held block, not a
        // rebuilt one.
        InputEditing::selectInputEvent(m, 3, 4);
        EXPECT_EQ(InputEditing::encodeInput(m, 3).cid, r.cid) << "back to the custom item: the held event again";

        // A fresh module's block of zeros goes back as zeros until the custom event is edited.
        r.cid = QByteArray(5, '\0');
        m.setInputRecord(3, r);
        InputEditing::showInput(m, 3);
        EXPECT_EQ(InputEditing::encodeInput(m, 3).cid, r.cid);
        InputState edited = m.inputState(3);
        edited.customEventCode = "130";
        m.setInputState(3, edited);
        // Once the code has been edited, the block is rebuilt from the qualifier, the code and the
        // zero group and zone.
        EXPECT_EQ(InputEditing::encodeInput(m, 3).cid, QByteArray::fromHex("0613000000"));

        r.cid = QByteArray::fromHex("0613001001"); // Burglary, group 1, zone 1: described
        m.setInputRecord(3, r);
        InputEditing::showInput(m, 3);
        EXPECT_EQ(m.inputState(3).eventIndex, 0);
        // For a described event, the custom item is offered only in the Alarm System mode.
        EXPECT_EQ(InputEditing::customEventOffered(m, 3), mode == AlarmSystem);
    }
}

// "Send CID" needs an event: a description, or a custom event code other than 000.
TEST(ConfigModel, AnInputHasAnEventToSend)
{
    struct Case
    {
        const char* name;
        QByteArray block; // the stored Contact ID block
        // May be empty; the loop below calls it only when it is set.
        std::function<void(ConfigModel&)> edit;
        bool hasEvent;
    };
    const Case cases[] = {
        {"described", QByteArray::fromHex("0613001001"), {}, true},
        {"custom, code 987", QByteArray::fromHex("0698701234"), {}, true},
        {"an empty block: code 000", QByteArray(5, '\0'), {}, false},
        {"code 000 with a group and zone", QByteArray::fromHex("0600012345"), {}, false},
        {"no block", QByteArray(), {}, false},
        {"custom code typed over 000", QByteArray(5, '\0'),
         [](ConfigModel& m) {
             InputState s = m.inputState(0);
             s.customEventCode = "602";
             m.setInputState(0, s);
         },
         true},
        {"custom code emptied", QByteArray::fromHex("0698701234"),
         [](ConfigModel& m) {
             InputState s = m.inputState(0);
             s.customEventCode = "";
             m.setInputState(0, s);
         },
         false},
        {"a description chosen over 000", QByteArray(5, '\0'),
         [](ConfigModel& m) { InputEditing::selectInputEvent(m, 0, 2); }, true},
    };
    for (const Case& c : cases) {
        // A fresh model for each case keeps one case's edit out of the next.
        ConfigModel m;
        m.setCidDescriptions(descriptions());
        InputRecord r = m.inputRecord(0);
        r.cid = c.block;
        m.setInputRecord(0, r);
        // Each case first shows its stored block, so any edit applies on top of the decoded state.
        InputEditing::showInput(m, 0);
        if (c.edit)
            c.edit(m);
        EXPECT_EQ(InputEditing::hasEvent(m, 0), c.hasEvent) << c.name;
    }
}

TEST(ConfigModel, OutputsInModuleFormAndShown)
{
    ConfigModel m;
    m.setNumber(I::WorkMode, AlarmSystem);
    // Storing 21 leaves 10 in the record, which is shown as 10 s and encoded back as 20.
    OutputEditing::storeOutputSetting(m, 0, 0x0D, 21); // mode 5, pulse
    EXPECT_EQ(m.outputRecord(0).impulseLength, 10);
    OutputEditing::showOutput(m, 0);
    EXPECT_EQ(m.outputState(0).flags.mode, 5);
    EXPECT_EQ(m.outputState(0).durationSeconds, 10);
    EXPECT_EQ(OutputEditing::encodeOutput(m, 0), (OutputRecord{0x0D, 20}));

    m.setNumber(I::WorkMode, Communicator);
    OutputEditing::storeOutputSetting(m, 1, 0x04, 0);
    OutputState before = m.outputState(1);
    before.flags.mode = 2;
    m.setOutputState(1, before);
    OutputEditing::showOutput(m, 1);
    EXPECT_EQ(m.outputState(1).flags.mode, 2) << "Siren is not offered outside Alarm System: mode unchanged";
    EXPECT_EQ(m.outputState(1).durationSeconds, 0) << "a zero duration is the module's own, kept";
    EXPECT_EQ(OutputEditing::encodeOutput(m, 1).impulseLength, 0);
}

TEST(ConfigModel, DefaultNamesAndPhrases)
{
    ConfigModel m;
    // Zones, partitions and PGMs number from 1, while modules and users number from 0. So zone
    // slot 63 is "Zone64" but user slot 63 is "User63".
    m.setDefaultNames(testPhrase);
    EXPECT_EQ(m.name(NameList::Zones, 0), QByteArray("Zone1"));
    EXPECT_EQ(m.name(NameList::Zones, 63), QByteArray("Zone64"));
    EXPECT_EQ(m.name(NameList::Modules, 0), QByteArray("Module0"));
    EXPECT_EQ(m.name(NameList::Users, 63), QByteArray("User63"));
    EXPECT_EQ(m.name(NameList::Partitions, 7), QByteArray("Partition8"));
    EXPECT_EQ(m.name(NameList::Pgms, 63), QByteArray("PGM64")) << "all 64 slots are filled";
    EXPECT_EQ(OutputEditing::outputName(m, 0), QByteArray("Partition5"));

    m.setDefaultPhrases(testPhrase);
    namespace P = qel::lang::phrase;
    EXPECT_EQ(m.smsPhrase(0), phraseNumber(P::SmsPhraseDefaults));
    // SMS phrases 0 to 14 take SmsPhraseDefaults plus their index. Phrases 15 to 18 take
    // LaterSmsPhraseDefaults plus the index minus 15, so 18 maps to +3.
    EXPECT_EQ(m.smsPhrase(14), phraseNumber(P::SmsPhraseDefaults + 14));
    EXPECT_EQ(m.smsPhrase(15), phraseNumber(P::LaterSmsPhraseDefaults));
    EXPECT_EQ(m.smsPhrase(18), phraseNumber(P::LaterSmsPhraseDefaults + 3));
    EXPECT_EQ(m.text(I::AdditionalSms0), phraseNumber(P::AdditionalSmsText0));
    EXPECT_EQ(m.text(I::AdditionalSms1), phraseNumber(P::AdditionalSmsText1));
}

TEST(ConfigModel, ZoneVoiceIndexes)
{
    ConfigModel m;
    // The first byte names the zone. Each later byte is a slot holding the voice number minus 700:
    // 0x01 is 701, 0xFE is 954, and 0xFF reads as none (0).
    EXPECT_TRUE(m.applyZoneVoiceBlock(QByteArray::fromHex("07ff01fe0000000000")));
    EXPECT_EQ(m.zoneVoiceIndexes(7), (ZoneVoiceIndexes{0, 701, 954, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.zoneVoiceData(7), QByteArray::fromHex("070001fe0000000000")) << "255 is written back as 0";
    // A 4-byte block is refused.
    EXPECT_FALSE(m.applyZoneVoiceBlock(QByteArray::fromHex("07010101")));
    m.setDefaultZoneVoiceIndexes();
    EXPECT_EQ(m.zoneVoiceIndexes(7), ZoneVoiceIndexes{});
}

// A slot takes none or a number its byte can carry; 700 and 955 would come back from the module as none.
TEST(ConfigModel, ZoneVoiceSlotTakesOnlyNumbersItsByteCarries)
{
    const std::pair<int, int> cases[] = {{701, 701}, {954, 954}, {700, 812}, {955, 812}, {-1, 812}, {0, 0}};
    for (const auto& [number, held] : cases) {
        ConfigModel m;
        // Slot 2 is set to 812 first, so a rejected number shows by leaving 812 in place.
        m.setZoneVoiceIndex(3, 2, 812);
        m.setZoneVoiceIndex(3, 2, number);
        EXPECT_EQ(m.zoneVoiceIndexes(3)[2], held) << number;
        // The slot's byte sits at offset slot + 1, after the zone byte. It holds the number minus
        // 700, so 812 is stored as 112.
        EXPECT_EQ(quint8(m.zoneVoiceData(3).at(3)), held == 0 ? 0 : held - 700) << number;
    }
}

TEST(ConfigModel, AlarmSettingsBlockKeptWhole)
{
    ConfigModel m;
    m.setFlag(I::AlarmEveryEvent, true);
    const QByteArray shortBlock = QByteArray::fromHex("00112233445566778899");
    // A block of any size other than the 18-byte one leaves the controls untouched. Storing
    // afterwards returns the same 10 bytes.
    AlarmSettingsMapping::applyAlarmSettings(m, shortBlock);
    EXPECT_TRUE(m.flag(I::AlarmEveryEvent)) << "a 10-byte block leaves the controls unchanged";
    AlarmSettingsMapping::storeControlsInBlock(m);
    EXPECT_EQ(m.alarmSettingsBlock(), shortBlock);

    QByteArray block(18, '\0');
    block[6] = 1;
    // In an 18-byte block, byte 6 set to 1 turns on AlarmReportZoneNames, and the zero bytes clear
    // AlarmEveryEvent.
    AlarmSettingsMapping::applyAlarmSettings(m, block);
    EXPECT_TRUE(m.flag(I::AlarmReportZoneNames));
    EXPECT_FALSE(m.flag(I::AlarmEveryEvent));
    m.setNumber(I::AlarmEventLogPeriod, 2);
    AlarmSettingsMapping::storeControlsInBlock(m);
    const QByteArray sent = m.alarmSettingsBlock();
    EXPECT_EQ(sent.size(), 18);
    EXPECT_EQ(quint8(sent[12]), 0x08);
}

TEST(ConfigModel, WordsAndCompositeValuesThroughTheModel)
{
    ConfigModel m;
    // 300 shifted left by 8 lands in bits 8 and up and is read back as the heartbeat period. The
    // remaining bits set the three flags and the Magellan mode.
    FlagWordMapping::applyQel2cr(m, 0x0C0000C5u | (300u << 8));
    EXPECT_TRUE(m.flag(I::UsbPasswordOn));
    EXPECT_TRUE(m.flag(I::SimPinOn));
    EXPECT_TRUE(m.flag(I::SimPinWrong));
    EXPECT_EQ(m.number(I::HeartbeatPeriod), 300);
    EXPECT_EQ(m.number(I::WorkMode), Magellan);

    FlagWordMapping::applySmsPstn(m, 0x40000000u | (2u << 16) | (1u << 19), false);
    EXPECT_EQ(m.number(I::ShortCallDuration), 3);
    EXPECT_EQ(m.number(I::PeriodicSmsTestInterval), 2);
    // LimitedTroubleSms starts true. The word's bit 31 is clear, but passing false skips that bit,
    // so the flag stays true.
    EXPECT_TRUE(m.flag(I::LimitedTroubleSms)) << "bit 31 not applied when excluded";

    CompositeValues::applyAccessPin(m, 0x1234FFFF);
    EXPECT_EQ(m.text(I::AccessPin), QByteArray("1234"));
    // The PIN's FFFF low half is dropped from the text and restored on encoding.
    EXPECT_EQ(*CompositeValues::encodeAccessPin(m).value, 0x1234FFFFu);
    CompositeValues::applyHeartbeatEventId(m, 0x8123);
    EXPECT_EQ(CompositeValues::encodeHeartbeatEventId(m), 0x8123);
    CompositeValues::applyEncryptionKey(m, Channel::Second, QByteArray::fromHex("00ff"));
    // Two key bytes become 4 hex digits, padded with '0' to 32.
    EXPECT_EQ(m.text(I::Channel2Key), QByteArray("00FF") + QByteArray(28, '0'));
    m.setText(I::Channel1Key, "XY");
    EXPECT_EQ(CompositeValues::encodeEncryptionKey(m, Channel::First).error.message, QStringLiteral("Ne HEX XY"));
    CompositeValues::applyKissOff(m, 1600);
    // The startup kiss-off is already 0.8, so this checks only that 1600 also yields 0.8.
    EXPECT_DOUBLE_EQ(m.real(I::KissOff), 0.8);
    CompositeValues::applyConnectionString(m, Channel::First, ValueCodecs::splitConnectionString("host:12a"));
    // The port part "12a" is not numeric, yet it round-trips unchanged.
    EXPECT_EQ(CompositeValues::connectionString(m, Channel::First), QByteArray("host:12a"));
}

TEST(ConfigModel, HelpTextPieces)
{
    ConfigModel m;
    m.setText(I::HelpText, "old");
    // Piece 1 with no piece 0 before it appends to the existing text.
    m.applyHelpTextPiece(1, "+one");
    EXPECT_EQ(m.text(I::HelpText), QByteArray("old+one")) << "piece 1 alone appends";
    m.applyHelpTextPiece(0, QByteArray("Call\x01us") + QByteArray(40, ' ') + "\xFF");
    m.applyHelpTextPiece(1, QByteArray(47, 'b'));
    // Piece 2 is 48 characters long. Its first 46 are "tail" plus 42 blanks, and trimming leaves
    // "tail". In piece 0, bytes 0x01 and 0xFF show as '.'.
    m.applyHelpTextPiece(2, QByteArray("tail") + QByteArray(43, ' ') + "X");
    const QByteArray expected = QByteArray("Call.us") + QByteArray(40, ' ') + "." + QByteArray(47, 'b') + "tail";
    EXPECT_EQ(m.text(I::HelpText), expected) << "at most 46 characters of piece 2, trailing blanks removed";

    m.setText(I::HelpText, QByteArray(100, 'h'));
    // 100 characters split into pieces of 47, 47 and 6.
    const QList<QByteArray> pieces = m.helpTextPieces();
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces.at(0).size(), 47);
    EXPECT_EQ(pieces.at(1).size(), 47);
    EXPECT_EQ(pieces.at(2).size(), 6);
}
