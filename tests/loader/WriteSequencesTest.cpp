// The write sequences as step lists, built from the model without any device.
#include "WriteSequences.h"
#include "FlagWordMapping.h"
#include "InputEditing.h"
#include "ModuleRequests.h"
#include "OutputEditing.h"
#include "PhraseNumbers.h"
#include "protocol/NameLists.h"

#include <gtest/gtest.h>

using namespace qel;
using config::ConfigItem;
using config::ConfigModel;
using loader::WriteContext;
using loader::WriteSequences;
using protocol::Cmd;
using R = ModuleRequests;

namespace {

// A configuration that passes the three checks.
void fillValid(ConfigModel& m, int firmware)
{
    // The firmware goes into the model's context before anything else is filled in. The firmware
    // table below changes only this argument and expects different counts of sent commands for
    // each value.
    m.context().setFirmwareVersion(firmware);
    // A four-digit PIN passes the PIN check. The check cases shorten or empty it to get phrase 92
    // at wizard step 0.
    m.setText(ConfigItem::AccessPin, "1234");
    // Channel 1 is marked used, so its address, port and the APN are checked. Emptying the port or
    // the APN gives the channel failure {82, 1}.
    m.setNumber(ConfigItem::Channel1Used, 1);
    m.setText(ConfigItem::Channel1Address, "10.0.0.1");
    m.setText(ConfigItem::Channel1Port, "5000");
    m.setText(ConfigItem::Apn, "apn");
    // 32 hex digits make channel 1's 16-byte key. From firmware 2020 on it goes out as key 0 of
    // the 0x1C reports.
    m.setText(ConfigItem::Channel1Key, "00112233445566778899AABBCCDDEEFF");
    // Entries 0 and 2 get numbers with their CR and additional CR, for example 3 and 4. Entry 1
    // stays empty, so a full write sends exactly two 0x0B reports and none for user 1.
    m.setPhoneEntry(0, {"37060000000", 3, 4});
    m.setPhoneEntry(2, {"37060000002", 5, 6});
}

WriteContext context()
{
    // A default context has no text mapping and no loaded template. Tests that need either set it
    // on their own copy.
    return WriteContext{};
}

// Phrase n as the write tests' language gives it: "P", its number and a colon.
QByteArray fakePhrase(int n)
{
    // For example, phrase 5 becomes "P5:". Because the number is in the text, a test can tell
    // which phrase filled a field. When a test's toModule lowercases text, the "P" arrives as "p".
    return "P" + QByteArray::number(n) + ":";
}

QByteArray defaultName(config::NameList list, int number)
{
    // The list's default-name phrase followed by the 1-based item number. A factory reset with
    // names is expected to give zone slot 0 the name defaultName(Zones, 1).
    return fakePhrase(protocol::nameList(int(list))->defaultNamePhrase) + QByteArray::number(number);
}

// The factory reset as the loader runs it: its changes to the model, then the steps built from them.
QList<SendStep> factoryReset(ConfigModel& m, const WriteContext& c, bool withNamesAndPhrases)
{
    // The prepare step changes the model first (work mode, addresses, PIN, names). The step list
    // is then built from the changed model. The tests compare the model after the reset and
    // compute expected bodies from its encodings, so this order is required.
    WriteSequences::prepareFactoryReset(m, c, withNamesAndPhrases, "7394");
    return WriteSequences::factoryReset(m, c, withNamesAndPhrases, "7394");
}

int countCommand(const QList<SendStep>& steps, quint8 command)
{
    // Only Report steps count; pauses and actions are skipped. The first body byte is read without
    // a size check, so every report body must be non-empty.
    int n = 0;
    for (const SendStep& s : steps)
        n += s.kind == SendStep::Kind::Report && quint8(s.body.at(0)) == command;
    // Each match adds 1, because a bool converts to 0 or 1.
    return n;
}

int countCommand(const QList<SendStep>& steps, quint8 command, quint8 firstParameter)
{
    // This overload also matches the first parameter byte. For example, command 0x10 with
    // parameter 3 counts only the names of list 3.
    int n = 0;
    for (const SendStep& s : steps)
        n += s.kind == SendStep::Kind::Report && quint8(s.body.at(0)) == command &&
             quint8(s.body.at(1)) == firstParameter;
    return n;
}

qsizetype indexOfAction(const QList<SendStep>& steps, const QString& name)
{
    // Returns the index of the first Action step with this name, or -1 when there is none. Tests
    // use it to check that an action is absent, or that it comes after another one.
    for (qsizetype i = 0; i < steps.size(); ++i)
        if (steps[i].kind == SendStep::Kind::Action && steps[i].name == name)
            return i;
    return -1;
}

QList<SendStep> reportsOnly(const QList<SendStep>& steps)
{
    // Pauses and actions are dropped, so back() is the last report that went out. Tests use it to
    // see where a write stopped.
    QList<SendStep> out;
    for (const SendStep& s : steps)
        if (s.kind == SendStep::Kind::Report)
            out << s;
    return out;
}

void expectSteps(const QList<SendStep>& actual, const QList<SendStep>& expected)
{
    // Only a prefix is compared, so actual may be longer. A shorter actual list ends the helper at
    // once. Tests that need an exact match also compare the sizes.
    ASSERT_GE(actual.size(), expected.size());
    // A mismatch reports the step index and the command byte, or 0 when the body is empty.
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(actual[i].sameAs(expected[i])) << "step " << i << " command 0x" << std::hex
                                                   << int(actual[i].body.isEmpty() ? 0 : quint8(actual[i].body.at(0)));
}

// Input 3 as a module holding this Contact ID block shows it, set to "Send CID".
void sendsCid(ConfigModel& m, const QByteArray& block)
{
    // Index 2 is input 3. Its CID block is replaced in the stored record before the input is shown
    // and its function is set to Send CID. An all-zero block then gives the failure
    // {InputWithoutEvent, 2, 2}.
    config::InputRecord r = m.inputRecord(2);
    r.cid = block;
    m.setInputRecord(2, r);
    config::InputEditing::showInput(m, 2);
    config::InputState s = m.inputState(2);
    s.flags.function = config::InputEditing::SendCid;
    m.setInputState(2, s);
}

} // namespace

// One check case: a change applied on top of fillValid, whether the module is compact, and the
// failure checkFullWrite must return. nullopt means every check passes.
struct CheckCase
{
    const char* name;
    std::function<void(ConfigModel&)> change;
    bool compactModule;
    std::optional<loader::WriteCheckFailure> expected;
};

TEST(LoaderWriteChecks, FirstFailingCheckGivesItsPhraseAndWizardStep)
{
    // The cases fix the order of the checks. The PIN is checked before the channels, and the
    // channels before the inputs. The alarm work mode fails only on a compact module. Work mode 2
    // hides the inputs, so an input without an event is not checked there.
    const CheckCase cases[] = {
        {"valid", [](ConfigModel&) {}, false, std::nullopt},
        {"PIN of 3", [](ConfigModel& m) { m.setText(ConfigItem::AccessPin, "123"); }, false, {{92, 0}}},
        {"PIN first, before a channel fault",
         [](ConfigModel& m) {
             m.setText(ConfigItem::AccessPin, "");
             m.setText(ConfigItem::Channel1Port, "");
         },
         false,
         {{92, 0}}},
        {"channel 1 used, empty port",
         [](ConfigModel& m) { m.setText(ConfigItem::Channel1Port, ""); },
         false,
         {{82, 1}}},
        {"channel 1 used, empty APN", [](ConfigModel& m) { m.setText(ConfigItem::Apn, ""); }, false, {{82, 1}}},
        {"channel 1 not used is not checked",
         [](ConfigModel& m) {
             m.setNumber(ConfigItem::Channel1Used, 0);
             m.setText(ConfigItem::Channel1Address, "");
         },
         false, std::nullopt},
        {"channel 2 reserve without address",
         [](ConfigModel& m) { m.setNumber(ConfigItem::Channel2Mode, 2); },
         false,
         {{82, 1}}},
        {"alarm system on a compact module",
         [](ConfigModel& m) { m.setNumber(ConfigItem::WorkMode, 1); },
         true,
         {{141, -1}}},
        {"alarm system on a full module", [](ConfigModel& m) { m.setNumber(ConfigItem::WorkMode, 1); }, false,
         std::nullopt},
        {"an input sends CID without an event",
         [](ConfigModel& m) { sendsCid(m, QByteArray(5, '\0')); },
         false,
         {{lang::phrase::InputWithoutEvent, 2, 2}}},
        {"an input sends CID with an event", [](ConfigModel& m) { sendsCid(m, QByteArray::fromHex("0613001005")); },
         false, std::nullopt},
        {"the inputs are not offered in the Advanced communicator mode",
         [](ConfigModel& m) {
             sendsCid(m, QByteArray(5, '\0'));
             m.setNumber(ConfigItem::WorkMode, 2);
         },
         false, std::nullopt},
        {"a channel fault before an input without an event",
         [](ConfigModel& m) {
             sendsCid(m, QByteArray(5, '\0'));
             m.setText(ConfigItem::Channel1Port, "");
         },
         false,
         {{82, 1}}},
    };
    // Each case starts from a fresh model at firmware 4005, so the changes of one case never reach
    // the next.
    for (const CheckCase& c : cases) {
        ConfigModel m;
        fillValid(m, 4005);
        c.change(m);
        config::ModuleClass mc;
        mc.compactModule = c.compactModule;
        // Compares whole optionals, so a failure that was expected but did not come shows up as a
        // mismatch, and so does one that came but was not expected.
        EXPECT_EQ(WriteSequences::checkFullWrite(m, mc), c.expected) << c.name;
    }
}

TEST(LoaderFullWrite, BeginsWithTheChannelItemsInOrderWithTheirPauses)
{
    ConfigModel m;
    fillValid(m, 4005);
    // The account "12" goes out as reserve account 1. Channel 1's account, never set, goes out
    // empty as reserve account 0.
    m.setText(ConfigItem::Channel2Account, "12");
    m.setText(ConfigItem::OwnerName, "Owner");
    const loader::SequenceResult r = WriteSequences::fullWrite(m, context());
    ASSERT_TRUE(r.ok());
    const auto p = SendStep::pause(5);
    // Every item is followed by pause(5), with two exceptions. The owner name has no pause, and a
    // SIM PIN that is off leaves only its pause. User entries 0 and 2 each send their number and
    // then their additional CR.
    expectSteps(r.steps, {
                             SendStep::report(R::dword(Cmd::SetCPCR, 0)),
                             p,
                             SendStep::report(R::text(Cmd::SetConnectionString, "10.0.0.1:5000")),
                             p,
                             SendStep::report(R::text(Cmd::SetConnectionString2, "")),
                             p,
                             SendStep::report(R::text(Cmd::SetAPN, "apn")),
                             p,
                             SendStep::report(R::text(Cmd::SetUserName, "")),
                             p,
                             SendStep::report(R::text(Cmd::SetPassword, "")),
                             p,
                             SendStep::report(R::text(Cmd::SetUSBPassword, "")),
                             p,
                             SendStep::report(R::setReserveAccount(1, "12")),
                             p,
                             SendStep::report(R::setReserveAccount(0, "")),
                             p,
                             SendStep::report(R::text(Cmd::SetQELOwnerName, "Owner")), // no pause
                             SendStep::report(R::dword(Cmd::SetTCPCR, config::FlagWordMapping::encodeTcpcr(m))),
                             p,
                             SendStep::report(R::dword(Cmd::SetQEL2CR, config::FlagWordMapping::encodeQel2cr(m))),
                             p,
                             // SIM PIN off: only its pause
                             p,
                             SendStep::report(R::setPhoneNumber(0, 3, "37060000000")),
                             p,
                             SendStep::report(R::setPhoneNumberAdditionalCr(0, 4)),
                             p,
                             SendStep::report(R::setPhoneNumber(2, 5, "37060000002")),
                             p,
                             SendStep::report(R::setPhoneNumberAdditionalCr(2, 6)),
                             p,
                             SendStep::report(R::dword(Cmd::SetSMSPSTNCR, config::FlagWordMapping::encodeSmsPstn(m))),
                             p,
                         });
    // A valid configuration ends the full write with the armReadBack action, after every report.
    EXPECT_EQ(r.steps.back().name, "armReadBack");
}

TEST(LoaderFullWrite, EndsWithTheRecordGroupsInOrderWithTheirPauses)
{
    ConfigModel m;
    fillValid(m, 4005);
    m.setText(ConfigItem::Channel2Key, "FFEEDDCCBBAA99887766554433221100");
    m.setReal(ConfigItem::KissOff, 1.2);
    WriteContext c = context();
    // toModule uppercases text, so the expected names, SMS phrases and texts are uppercased the
    // same way. This shows which fields pass through the mapping.
    c.text.toModule = [](const QByteArray& t) { return t.toUpper(); };
    const QList<SendStep> steps = WriteSequences::fullWrite(m, c).steps;
    const auto p = SendStep::pause(5);
    const auto r = [](const QByteArray& body) { return SendStep::report(body); };
    QList<SendStep> expected = {r(R::dword(Cmd::SetSMSPSTNCR, config::FlagWordMapping::encodeSmsPstn(m))), p};
    // Name counts for lists 1 to 5, 168 names in all. This matches the 0x10 count of a factory
    // reset with names.
    const int names[] = {64, 16, 64, 8, 16};
    for (int list = 1; list <= 5; ++list)
        for (int slot = 0; slot < names[list - 1]; ++slot)
            expected << r(R::setItemName(quint8(list), quint8(slot), m.name(config::NameList(list), slot).toUpper()))
                     << p;
    // The 32 PGM numbers come from phone entries 10 to 41.
    for (int i = 0; i < 32; ++i)
        expected << r(R::setPgmPhoneNumber(quint8(i), m.phoneEntry(10 + i).cr, m.phoneEntry(10 + i).number)) << p;
    // The access PIN and the heartbeat go out with no pause between them. The two keys also go out
    // back to back. The kiss-off time 1.2 is sent as the word 2400.
    expected << r(R::setAccessPin("1234")) << r(R::setHeartbeatEventId(false, 0x602)) << p
             << r(R::setAes128Key(0, QByteArray::fromHex("00112233445566778899AABBCCDDEEFF")))
             << r(R::setAes128Key(1, QByteArray::fromHex("FFEEDDCCBBAA99887766554433221100")))
             << r(R::word(Cmd::SetPSTNKissOff, 2400)) << p;
    for (int z = 0; z < config::ZoneCount; ++z)
        expected << r(R::setZoneVoiceIndex(m.zoneVoiceData(z))) << p;
    // An extra pause comes between the last zone voice index and the alarm settings.
    expected << p << r(R::setAlarmSettings(m.alarmSettingsBlock())) << p;
    for (int i = 0; i < 19; ++i)
        expected << r(R::setSmsPhrase(quint8(i), m.smsPhrase(i).toUpper())) << p;
    expected << r(R::setAdditionalSmsText(0, m.text(ConfigItem::AdditionalSms0).toUpper())) << p
             << r(R::setAdditionalSmsText(1, m.text(ConfigItem::AdditionalSms1).toUpper())) << p;
    for (int i = 0; i < 6; ++i) {
        const config::InputRecord in = config::InputEditing::encodeInput(m, i);
        expected << r(R::setInputSetting(quint8(i), in.cr, in.violations, in.sensitivity, in.noSenseInterval, in.cid))
                 << p << r(R::setInputSmsText(quint8(i), in.smsText.toUpper())) << p;
    }
    for (int o = 0; o < 4; ++o) {
        const config::OutputRecord out = config::OutputEditing::encodeOutput(m, o);
        expected << r(R::setOutputSetting(quint8(o), out.cr, out.impulseLength)) << p;
    }
    expected << SendStep::call({}, "armReadBack");
    // The tail starts at the first report with command 0x0C. It must be the SMS/PSTN word that
    // opens the expected list.
    qsizetype at = -1;
    for (qsizetype i = 0; i < steps.size() && at < 0; ++i)
        if (steps[i].kind == SendStep::Kind::Report && quint8(steps[i].body.at(0)) == 0x0C)
            at = i;
    ASSERT_GE(at, 0);
    // Equal sizes mean nothing follows armReadBack. In particular, no help text is sent, because
    // no template was loaded.
    EXPECT_EQ(steps.size() - at, expected.size());
    expectSteps(steps.mid(at), expected);
}

struct FirmwareCase
{
    int firmware;
    // Expected count of each command for one firmware. Per the test's own comment, additionalCr
    // counts reports for the 2 numbers fillValid sets.
    int additionalCr; // of the 2 numbers set
    int heartbeat;
    int keys;
    int kissOff;
    int zoneVoice;
    int alarm;
    int userNames;
};

TEST(LoaderFullWrite, FirmwareDecidesWhatIsSent)
{
    // Read down the table: from 1026 the additional CRs and the heartbeat appear. From 2020 the
    // two keys appear. From 4003 the kiss-off, the 64 zone voice indexes and the alarm block
    // appear, and the user-name list grows from 32 to 64.
    const FirmwareCase cases[] = {
        {1025, 0, 0, 0, 0, 0, 0, 32},  {1026, 2, 1, 0, 0, 0, 0, 32},  {2019, 2, 1, 0, 0, 0, 0, 32},
        {2020, 2, 1, 2, 0, 0, 0, 32},  {2030, 2, 1, 2, 0, 0, 0, 32},  {4002, 2, 1, 2, 0, 0, 0, 32},
        {4003, 2, 1, 2, 1, 64, 1, 64}, {4005, 2, 1, 2, 1, 64, 1, 64},
    };
    for (const FirmwareCase& c : cases) {
        ConfigModel m;
        fillValid(m, c.firmware);
        const loader::SequenceResult r = WriteSequences::fullWrite(m, context());
        ASSERT_TRUE(r.ok()) << c.firmware;
        EXPECT_EQ(countCommand(r.steps, 0x1A), c.additionalCr) << c.firmware;
        EXPECT_EQ(countCommand(r.steps, 0x19), c.heartbeat) << c.firmware;
        EXPECT_EQ(countCommand(r.steps, 0x1C), c.keys) << c.firmware;
        EXPECT_EQ(countCommand(r.steps, 0x1E), c.kissOff) << c.firmware;
        EXPECT_EQ(countCommand(r.steps, 0x1D), c.zoneVoice) << c.firmware;
        EXPECT_EQ(countCommand(r.steps, 0x1F), c.alarm) << c.firmware;
        // Command 0x10 with parameter 3 is the user-name list, the only name list whose size
        // depends on firmware.
        EXPECT_EQ(countCommand(r.steps, 0x10, 3), c.userNames) << c.firmware;
        // Every other list and group is the same for every firmware.
        EXPECT_EQ(countCommand(r.steps, 0x10), 64 + 16 + c.userNames + 8 + 16) << c.firmware;
        EXPECT_EQ(countCommand(r.steps, 0x11), 32);
        EXPECT_EQ(countCommand(r.steps, 0x0D), 19);
        EXPECT_EQ(countCommand(r.steps, 0x0F), 6);
        EXPECT_EQ(countCommand(r.steps, 0x13), 6);
        EXPECT_EQ(countCommand(r.steps, 0x12), 4);
        EXPECT_EQ(countCommand(r.steps, 0x14), 1);
        // TCPCR bits 25 and 29 only from 2030 on.
        m.setFlag(ConfigItem::Channel1Encryption, true);
        m.setFlag(ConfigItem::Channel2Encryption, true);
        const quint32 word = config::FlagWordMapping::encodeTcpcr(m);
        EXPECT_EQ(bool(word & (1u << 25)), c.firmware >= 2030) << c.firmware;
        EXPECT_EQ(bool(word & (1u << 29)), c.firmware >= 2030) << c.firmware;
    }
}

TEST(LoaderFullWrite, EmptyUserNumbersAreNotSentAndALockedModuleNeverGetsTheUsbPassword)
{
    ConfigModel m;
    fillValid(m, 4005);
    m.setText(ConfigItem::UsbPassword, "pw");
    WriteContext c = context();
    loader::SequenceResult r = WriteSequences::fullWrite(m, c);
    // Only the two filled entries are sent. Empty entry 1 sends nothing.
    EXPECT_EQ(countCommand(r.steps, 0x0B), 2);
    EXPECT_EQ(countCommand(r.steps, 0x0B, 1), 0);
    EXPECT_EQ(countCommand(r.steps, 0x07), 1);
    // The same context is reused. Only the model's lock changes, and that alone removes the USB
    // password report.
    m.context().setSettingsLocked(true);
    r = WriteSequences::fullWrite(m, c);
    EXPECT_EQ(countCommand(r.steps, 0x07), 0);
}

TEST(LoaderFullWrite, SelectedUserNumberTakesThePanelsFlags)
{
    ConfigModel m;
    fillValid(m, 4005);
    // The panel shows user 2. Its boxes are the flags that count for the selected user, not the
    // entry's stored CR and additional CR of 0.
    config::UserFlagPanel panel(&m);
    m.setPhoneEntry(2, {"37060000002", 0, 0});
    panel.showUser(2);
    panel.setBox(config::UserFlagPanel::Box::ArmingSms, true);
    panel.setBox(config::UserFlagPanel::Box::AlarmSms, true);
    panel.setBox(config::UserFlagPanel::Box::SmsBackup, true);
    WriteContext c = context();
    // prepareFullWrite copies the panel's flags into entry 2 before fullWrite reads the model. The
    // three boxes become CR 0x41 and additional CR 0x10.
    WriteSequences::prepareFullWrite(m, panel);
    const loader::SequenceResult r = WriteSequences::fullWrite(m, c);
    EXPECT_EQ(m.phoneEntry(2).cr, 0x41);
    EXPECT_EQ(m.phoneEntry(2).addCr, 0x10);
    EXPECT_EQ(countCommand(r.steps, 0x0B, 2), 1);
    bool found = false;
    for (const SendStep& s : r.steps)
        found |= s.body == R::setPhoneNumber(2, 0x41, "37060000002");
    EXPECT_TRUE(found);
}

TEST(LoaderFullWrite, HelpTextOnlyAfterATemplateLoadInThreePiecesThenEndExchange)
{
    ConfigModel m;
    fillValid(m, 4005);
    // 100 bytes split into pieces of at most 47: 47 'a', 47 'b' and 6 'c'.
    const QByteArray help = QByteArray(47, 'a') + QByteArray(47, 'b') + QByteArray(6, 'c');
    m.setText(ConfigItem::HelpText, help);
    WriteContext c = context();
    // Without a loaded template, no help text report (0x0E) is sent and there is no
    // clearTemplateLoaded action.
    EXPECT_EQ(countCommand(WriteSequences::fullWrite(m, c).steps, 0x0E), 0);
    EXPECT_EQ(indexOfAction(WriteSequences::fullWrite(m, c).steps, "clearTemplateLoaded"), -1);

    c.templateLoaded = true;
    const QList<SendStep> steps = WriteSequences::fullWrite(m, c).steps;
    qsizetype at = -1;
    for (qsizetype i = 0; i < steps.size() && at < 0; ++i)
        if (steps[i].kind == SendStep::Kind::Report && quint8(steps[i].body.at(0)) == 0x0E)
            at = i;
    ASSERT_GE(at, 0);
    // Each piece is followed by pause(50). Then endExchange and the clearTemplateLoaded action
    // close the write.
    expectSteps(steps.mid(at), {SendStep::report(R::setHelpText(0, QByteArray(47, 'a'))), SendStep::pause(50),
                                SendStep::report(R::setHelpText(1, QByteArray(47, 'b'))), SendStep::pause(50),
                                SendStep::report(R::setHelpText(2, "cccccc")), SendStep::pause(50),
                                SendStep::report(R::endExchange()), SendStep::call({}, "clearTemplateLoaded")});
}

TEST(LoaderFullWrite, NonHexKeyAndNonDigitPinStopTheWriteWhereTheyOccur)
{
    {
        ConfigModel m;
        fillValid(m, 4005);
        m.setText(ConfigItem::Channel2Key, "4G");
        const loader::SequenceResult r = WriteSequences::fullWrite(m, context());
        // The error text names the bad key value as it appears in the model.
        EXPECT_EQ(r.error, "Ne HEX 4G");
        // Channel 1's key went out; nothing after channel 2's key, and no read-back.
        EXPECT_EQ(countCommand(r.steps, 0x1C), 1);
        // The write stops at the bad key. Channel 1's key was the last report, and no armReadBack
        // was added.
        EXPECT_EQ(quint8(reportsOnly(r.steps).back().body.at(0)), 0x1C);
        EXPECT_EQ(indexOfAction(r.steps, "armReadBack"), -1);
        // The same key on firmware without keys is never looked at.
        EXPECT_TRUE(WriteSequences::fullWrite((m.context().setFirmwareVersion(2019), m), context()).ok());
    }
    {
        ConfigModel m;
        fillValid(m, 4005);
        m.setText(ConfigItem::AccessPin, "12a4");
        const loader::SequenceResult r = WriteSequences::fullWrite(m, context());
        // A PIN with a letter fails when its step is reached. The PGM numbers sent before it stay
        // in the list, and nothing after it is sent.
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(countCommand(r.steps, 0x14), 0);
        EXPECT_EQ(quint8(reportsOnly(r.steps).back().body.at(0)), 0x11) << "the PGM numbers were the last sent";
        EXPECT_EQ(indexOfAction(r.steps, "armReadBack"), -1);
    }
}

TEST(LoaderFullWrite, NamesAndSmsTextsGoThroughTheModuleMapping)
{
    ConfigModel m;
    fillValid(m, 4005);
    m.setName(config::NameList::Zones, 0, "kitchen");
    m.setSmsPhrase(0, "alarm");
    m.setText(ConfigItem::OwnerName, "owner");
    WriteContext c = context();
    c.text.toModule = [](const QByteArray& t) { return t.toUpper(); };
    const QList<SendStep> steps = WriteSequences::fullWrite(m, c).steps;
    const auto sent = [&](const QByteArray& body) {
        for (const SendStep& s : steps)
            if (s.body == body)
                return true;
        return false;
    };
    // Zone names and SMS phrases pass through toModule. The owner name does not, and goes out as
    // the model holds it.
    EXPECT_TRUE(sent(R::setItemName(1, 0, "KITCHEN")));
    EXPECT_TRUE(sent(R::setSmsPhrase(0, "ALARM")));
    EXPECT_TRUE(sent(R::text(Cmd::SetQELOwnerName, "owner"))) << "the owner name is sent as it is";
}

TEST(LoaderFactoryReset, WithNamesSendsDefaultsAndArmsTheReadBack)
{
    ConfigModel m;
    fillValid(m, 4005);
    m.setNumber(ConfigItem::WorkMode, 1);
    m.setText(ConfigItem::Channel1Address, "keep.me");
    WriteContext c = context();
    c.text.phrase = fakePhrase;
    const QList<SendStep> steps = factoryReset(m, c, true);
    // The prepare step changed the model. The work mode is back to 0, channel 1's address is
    // emptied, its account becomes "0000" and the PIN becomes the one passed in.
    EXPECT_EQ(m.number(ConfigItem::WorkMode), 0);
    EXPECT_EQ(m.text(ConfigItem::Channel1Address), "");
    EXPECT_EQ(m.text(ConfigItem::Channel1Account), "0000");
    EXPECT_EQ(m.text(ConfigItem::AccessPin), "7394");
    EXPECT_EQ(m.phoneEntry(0).number, "37060000000") << "the number text stays in the entry";
    // The entry keeps its number text but loses its CR. The reset then sends every one of the 10
    // user numbers.
    EXPECT_EQ(m.phoneEntry(0).cr, 0);
    EXPECT_EQ(m.name(config::NameList::Zones, 0), defaultName(config::NameList::Zones, 1));
    // The defaults come from the context's phrase function, so fakePhrase makes them visible by
    // number.
    EXPECT_EQ(m.smsPhrase(0), fakePhrase(lang::phrase::SmsPhraseDefaults));
    EXPECT_EQ(countCommand(steps, 0x0B), 10);
    EXPECT_EQ(countCommand(steps, 0x07), 1);
    EXPECT_EQ(countCommand(steps, 0x11), 32);
    EXPECT_EQ(countCommand(steps, 0x10), 168);
    EXPECT_EQ(countCommand(steps, 0x1D), 64);
    const QList<SendStep> reports = reportsOnly(steps);
    bool pin = false, ad0 = false, input6 = false;
    for (const SendStep& s : reports) {
        pin |= s.body == R::setAccessPin("7394");
        ad0 |= s.body == R::setAdditionalSmsText(0, fakePhrase(lang::phrase::AdditionalSmsText0));
        input6 |= s.body == R::setInputSmsText(5, fakePhrase(lang::phrase::Input) + "6");
    }
    EXPECT_TRUE(pin);
    EXPECT_TRUE(ad0);
    EXPECT_TRUE(input6);
    const qsizetype arm = indexOfAction(steps, "armReadBack");
    ASSERT_GE(arm, 0);
    // clearTemplateLoaded comes after armReadBack.
    EXPECT_GT(indexOfAction(steps, "clearTemplateLoaded"), arm);
}

TEST(LoaderFactoryReset, StepsInOrderWithTheirPauses)
{
    ConfigModel m;
    fillValid(m, 4005);
    WriteContext c = context();
    c.text.phrase = fakePhrase;
    // toModule lowercases text, so fakePhrase texts arrive with a lowercase "p". This applies to
    // the input SMS texts and the additional texts as well as to the names and SMS phrases.
    c.text.toModule = [](const QByteArray& t) { return t.toLower(); };
    const QList<SendStep> steps = factoryReset(m, c, true);
    const auto p = SendStep::pause(5);
    const auto r = [](const QByteArray& body) { return SendStep::report(body); };
    // The reset's order differs from the full write. The SIM PIN goes out empty and without a
    // pause, and the SMS/PSTN word has no pause. All 10 users follow with their additional CRs.
    QList<SendStep> expected = {r(R::dword(Cmd::SetCPCR, 0)),
                                p,
                                r(R::text(Cmd::SetConnectionString, "")),
                                p,
                                r(R::text(Cmd::SetConnectionString2, "")),
                                p,
                                r(R::text(Cmd::SetAPN, "")),
                                p,
                                r(R::text(Cmd::SetUserName, "")),
                                p,
                                r(R::text(Cmd::SetPassword, "")),
                                p,
                                r(R::text(Cmd::SetUSBPassword, "")),
                                p,
                                r(R::setReserveAccount(1, "0000")),
                                p,
                                r(R::setReserveAccount(0, "0000")),
                                p,
                                r(R::text(Cmd::SetQELOwnerName, "")),
                                r(R::dword(Cmd::SetTCPCR, config::FlagWordMapping::encodeTcpcr(m))),
                                p,
                                r(R::dword(Cmd::SetQEL2CR, config::FlagWordMapping::encodeQel2cr(m))),
                                p,
                                r(R::text(Cmd::SetSIMpin, "")),
                                r(R::dword(Cmd::SetSMSPSTNCR, config::FlagWordMapping::encodeSmsPstn(m)))};
    for (int i = 0; i < 10; ++i)
        expected << r(R::setPhoneNumber(quint8(i), 0, "")) << p << r(R::setPhoneNumberAdditionalCr(quint8(i), 0)) << p;
    // Inputs go back to the settings 0, 0, 4, 0 with an all-zero CID, and each input's SMS text
    // becomes the input phrase followed by its 1-based number.
    for (int i = 0; i < 6; ++i)
        expected << r(R::setInputSetting(quint8(i), 0, 0, 4, 0, QByteArray(5, '\0'))) << p
                 << r(R::setInputSmsText(quint8(i), "p23:" + QByteArray::number(i + 1))) << p;
    // Outputs (CR 8, impulse 1) and the 32 empty PGM numbers go out with no pauses between them.
    for (int o = 0; o < 4; ++o)
        expected << r(R::setOutputSetting(quint8(o), 8, 1));
    for (int i = 0; i < 32; ++i)
        expected << r(R::setPgmPhoneNumber(quint8(i), 0, ""));
    // The additional texts are sent twice: first with pause(50) after each, and again later with
    // the short pause.
    expected << r(R::setHeartbeatEventId(false, 0x602)) << p << r(R::setAccessPin("7394"))
             << r(R::setAdditionalSmsText(0, "p16:")) << SendStep::pause(50) << r(R::setAdditionalSmsText(1, "p17:"))
             << SendStep::pause(50) << r(R::word(Cmd::SetPSTNKissOff, 1600)) << p;
    for (int z = 0; z < config::ZoneCount; ++z)
        expected << r(R::setZoneVoiceIndex(m.zoneVoiceData(z))) << p;
    expected << p << r(R::setAlarmSettings(m.alarmSettingsBlock())) << p;
    for (int i = 0; i < 19; ++i)
        expected << r(R::setSmsPhrase(quint8(i), c.text.toModule(m.smsPhrase(i)))) << p;
    expected << r(R::setAdditionalSmsText(0, "p16:")) << p << r(R::setAdditionalSmsText(1, "p17:")) << p;
    const int names[] = {64, 16, 64, 8, 16};
    for (int list = 1; list <= 5; ++list)
        for (int slot = 0; slot < names[list - 1]; ++slot)
            expected << r(R::setItemName(quint8(list), quint8(slot),
                                         c.text.toModule(m.name(config::NameList(list), slot))))
                     << p;
    expected << SendStep::call({}, "armReadBack") << SendStep::call({}, "clearTemplateLoaded");
    // An exact size check, unlike expectSteps, so the list must end with the two actions.
    EXPECT_EQ(steps.size(), expected.size());
    expectSteps(steps, expected);
}

TEST(LoaderFactoryReset, WithoutNamesOrOnALockedModule)
{
    ConfigModel m;
    // Firmware 4002 is below 4003, so the kiss-off is not sent.
    fillValid(m, 4002);
    WriteContext c = context();
    m.context().setSettingsLocked(true);
    const QList<SendStep> steps = factoryReset(m, c, false);
    // While the module is locked, the prepare step leaves the channel address as it was.
    EXPECT_EQ(m.text(ConfigItem::Channel1Address), "10.0.0.1") << "kept while locked";
    EXPECT_EQ(countCommand(steps, 0x07), 0);
    EXPECT_EQ(countCommand(steps, 0x10), 0);
    EXPECT_EQ(countCommand(steps, 0x0D), 0);
    EXPECT_EQ(countCommand(steps, 0x1E), 0) << "no kiss-off at 4002";
    // Without names and phrases there is no read-back, but the template flag is still cleared.
    EXPECT_EQ(indexOfAction(steps, "armReadBack"), -1);
    EXPECT_GE(indexOfAction(steps, "clearTemplateLoaded"), 0);
}

TEST(LoaderTestProgramming, ProgramsUserZeroAndTheInputsForSms)
{
    ConfigModel m;
    WriteContext c = context();
    c.text.phrase = fakePhrase;
    config::UserFlagPanel panel(&m);
    // Sets user 0 to the given number and ticks the arming, disarming and alarm SMS boxes. The
    // entry's CR becomes 67 and its additional CR 0.
    WriteSequences::prepareTestProgramming(m, panel, "37061234567");
    const QList<SendStep> steps = WriteSequences::testProgramming(m, c);
    EXPECT_EQ(m.phoneEntry(0), (config::PhoneEntry{"37061234567", 67, 0}));
    EXPECT_TRUE(panel.flags().armingSms && panel.flags().disarmingSms && panel.flags().alarmSms);
    EXPECT_EQ(m.inputState(3).flags.function, 2);
    const QByteArray zeros(5, '\0');
    // The user number has no pause after it. The input setting and its SMS text each get
    // pause(100).
    expectSteps(steps, {
                           SendStep::report(R::setPhoneNumber(0, 67, "37061234567")),
                           SendStep::report(R::setInputSetting(0, 2, 0, 4, 0, zeros)),
                           SendStep::pause(100),
                           SendStep::report(R::setInputSmsText(0, fakePhrase(lang::phrase::Input) + "1")),
                           SendStep::pause(100),
                       });
    // The last four steps name user 1, partition 1 and module 1 with their default names, then end
    // the exchange.
    const QList<SendStep> tail = steps.mid(steps.size() - 4);
    expectSteps(tail, {SendStep::report(R::setItemName(3, 1, defaultName(config::NameList::Users, 1))),
                       SendStep::report(R::setItemName(4, 0, defaultName(config::NameList::Partitions, 1))),
                       SendStep::report(R::setItemName(2, 1, defaultName(config::NameList::Modules, 1))),
                       SendStep::report(R::endExchange())});

    // An empty number still programs user 0, now with CR 0 and empty text.
    WriteSequences::prepareTestProgramming(m, panel, "");
    const QList<SendStep> empty = WriteSequences::testProgramming(m, c);
    EXPECT_TRUE(empty.front().sameAs(SendStep::report(R::setPhoneNumber(0, 0, ""))));
}

TEST(LoaderSingleItems, SavePinAndClearSelectedNumber)
{
    ConfigModel m;
    m.setText(ConfigItem::AccessPin, "5678");
    loader::SequenceResult pin = WriteSequences::savePin(m);
    ASSERT_TRUE(pin.ok());
    // A valid PIN is sent on its own and then the exchange ends.
    expectSteps(pin.steps, {SendStep::report(R::setAccessPin("5678")), SendStep::report(R::endExchange())});
    m.setText(ConfigItem::AccessPin, "56x8");
    EXPECT_FALSE(WriteSequences::savePin(m).ok());
    // A PIN that is not all digits gives no steps at all, not just a failed result.
    EXPECT_TRUE(WriteSequences::savePin(m).steps.isEmpty());

    m.setPhoneEntry(4, {"123", 9, 9});
    config::UserFlagPanel panel(&m);
    m.context().setFirmwareVersion(1026);
    // Clearing empties entry 4 in the model and selects user 4 on the panel. Firmware 1026 is set
    // first, so the additional CR report is included.
    EXPECT_TRUE(WriteSequences::prepareClearUserNumber(m, panel, 4));
    const QList<SendStep> clear = WriteSequences::clearUserNumber(m, 4);
    EXPECT_EQ(m.phoneEntry(4), config::PhoneEntry{});
    EXPECT_EQ(panel.selectedUser(), 4);
    expectSteps(clear, {SendStep::report(R::setPhoneNumber(4, 0, "")),
                        SendStep::report(R::setPhoneNumberAdditionalCr(4, 0)), SendStep::report(R::endExchange())});
    m.context().setFirmwareVersion(1025);
    // At 1025 the additional CR report is left out, leaving the number and endExchange.
    EXPECT_EQ(WriteSequences::clearUserNumber(m, 4).size(), 2);
    // User 10 is outside the range clearUserNumber handles: prepare returns false and no steps are
    // built.
    EXPECT_FALSE(WriteSequences::prepareClearUserNumber(m, panel, 10));
    EXPECT_TRUE(WriteSequences::clearUserNumber(m, 10).isEmpty());
}

// A single-valued setting whose step is missing from the full write is still sent, with the bytes its step
// would have sent; a setting the firmware does not know, or one packed into a number, is not.
TEST(WriteSequencesUnsentSettings, AMissingStepIsReplacedByTheRowsOwnBody)
{
    // One unsent-setting case: the firmware and the command whose step is treated as missing from
    // the full write. expectSent says whether unsentSettings must supply that step's bytes.
    struct Case
    {
        const char* name;
        int firmware;
        Cmd missing;
        bool expectSent;
    };
    const Case cases[] = {
        {"APN", 4005, Cmd::SetAPN, true},
        {"APN user name", 1024, Cmd::SetUserName, true},
        {"owner name", 4005, Cmd::SetQELOwnerName, true},
        {"USB password", 4005, Cmd::SetUSBPassword, true},
        {"SIM PIN", 4005, Cmd::SetSIMpin, true},
        {"SIM PIN before the module knows it", 1021, Cmd::SetSIMpin, false},
        {"access PIN, packed into a number", 4005, Cmd::SetAccessPIN, false},
        {"channel flags, a word of several items", 4005, Cmd::SetTCPCR, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigModel m;
        fillValid(m, c.firmware);
        // These values give each optional setting its own step in the full write. The SIM PIN is
        // switched on so that it is sent.
        m.setText(ConfigItem::ApnUserName, "user");
        m.setText(ConfigItem::OwnerName, "owner");
        m.setText(ConfigItem::UsbPassword, "usbpass");
        m.setFlag(ConfigItem::SimPinOn, true);
        m.setText(ConfigItem::SimPin, "4321");
        const QList<SendStep> steps = WriteSequences::fullWrite(m, context()).steps;

        // Collects the command bytes of every report in the write, and keeps the body of the step
        // that will be treated as missing.
        QSet<quint8> handled;
        QByteArray stepBody;
        for (const SendStep& s : steps) {
            if (s.kind != SendStep::Kind::Report)
                continue;
            handled.insert(quint8(s.body.at(0)));
            if (quint8(s.body.at(0)) == quint8(c.missing))
                stepBody = s.body;
        }
        // With every sent command counted as handled, unsentSettings returns nothing.
        EXPECT_TRUE(WriteSequences::unsentSettings(m, handled).isEmpty()) << "every setting has its step";

        // With one command removed from the handled set, a single-valued setting comes back as
        // exactly one body, byte for byte the one its step sent.
        handled.remove(quint8(c.missing));
        const QList<QByteArray> bodies = WriteSequences::unsentSettings(m, handled);
        // The SIM PIN at 1021, the access PIN and the channel flag word give no body.
        if (c.expectSent) {
            ASSERT_EQ(bodies.size(), 1);
            EXPECT_EQ(bodies.first(), stepBody);
        } else {
            EXPECT_TRUE(bodies.isEmpty());
        }
    }
}

// Conditional steps count as handled when they are left out: a locked module's USB password and a SIM PIN
// that is off stay unsent.
TEST(WriteSequencesUnsentSettings, StepsLeftOutOnPurposeStayOut)
{
    ConfigModel m;
    fillValid(m, 4005);
    m.context().setSettingsLocked(true);
    // The SIM PIN is off but holds a value. Together with the lock, this leaves out both the SIM
    // PIN and the USB password steps.
    m.setFlag(ConfigItem::SimPinOn, false);
    m.setText(ConfigItem::SimPin, "4321");
    const QList<SendStep> steps = WriteSequences::fullWrite(m, context()).steps;
    EXPECT_EQ(countCommand(steps, quint8(Cmd::SetUSBPassword)), 0);
    EXPECT_EQ(countCommand(steps, quint8(Cmd::SetSIMpin)), 0);
    // A factory reset without names on the locked module also sends no USB password.
    const QList<SendStep> reset = factoryReset(m, context(), false);
    EXPECT_EQ(countCommand(reset, quint8(Cmd::SetUSBPassword)), 0);
}
