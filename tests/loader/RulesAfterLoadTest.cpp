// The rules a click applies also hold after a read-out, a template load and a factory reset: for each rule a
// module (or a template) holds a state no click could leave, the loader takes it in, sends, and the emulated
// module must receive the state the rule leaves.
#include "CidBlock.h"
#include "CidDescriptionFile.h"
#include "InputEditing.h"
#include "LoaderRig.h"
#include "ModuleItems.h"
#include "TemplateFile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qel;
using namespace moduleitems;
using config::ConfigItem;
using config::ConfigModel;

namespace {

// Items of the emulated module (0x8A QEL2CR, 0x8B user numbers, 0x9A their additional flags, 0x8F inputs,
// 0x92 outputs).
constexpr quint8 Qel2cr = 0x8A;
constexpr quint8 UserNumber = 0x8B;
constexpr quint8 UserAddCr = 0x9A;
constexpr quint8 Input = 0x8F;
constexpr quint8 Output = 0x92;

// QEL2CR as the module held it: "Use password on USB connect" (bit 0) and "protect GPRS settings"
// (bit 25) with the other options of that module.
constexpr quint32 BothPasswordOptions = 0x026A4129;
constexpr quint32 GprsProtectionOnly = BothPasswordOptions & ~1u;
constexpr quint32 UsbPasswordOnly = BothPasswordOptions & ~(1u << 25);
constexpr quint32 AdvancedMode = 1u << 26;

// User CR bits and AddCR bits.
constexpr quint8 CallOnAlarm = 1 << 2;
constexpr quint8 MandatoryCall = 1 << 4;
constexpr quint8 PeriodicSmsTest = 1 << 5;
constexpr quint8 AlarmSms = 1 << 6;
constexpr quint8 ForwardUnknownSms = 1 << 2; // AddCR
constexpr quint8 ChangeArmOnShortCall = 1 << 3;
constexpr quint8 SmsBackup = 1 << 4;
constexpr quint8 ProhibitModuleControl = 1 << 5;

// Input CR: function in bits 0 to 2, restore bit 6; output CR: function in bits 0 to 2, pulse bit 3.
constexpr quint8 SendCid = 1;
constexpr quint8 SendSms = 2;
constexpr quint8 Restore = 1 << 6;
constexpr quint8 Pulse = 1 << 3;

void holdUser(emu::ModuleEmulator& e, int user, quint8 cr, quint8 addCr)
{
    e.setPayload(UserNumber, quint8(user), 0,
                 QByteArray(1, char(user)) + char(cr) + padded("3706100000" + QByteArray::number(user), 15));
    e.setPayload(UserAddCr, quint8(user), 0, QByteArray(1, char(user)) + char(addCr));
}

void setUser(ConfigModel& m, int user, quint8 cr, quint8 addCr)
{
    config::PhoneEntry entry = m.phoneEntry(user);
    entry.number = "3706100000" + QByteArray::number(user);
    entry.cr = cr;
    entry.addCr = addCr;
    m.setPhoneEntry(user, entry);
}

quint8 sentUserCr(const emu::ModuleEmulator& e, int user)
{
    return quint8(e.payload(UserNumber, quint8(user)).at(1));
}

quint8 sentUserAddCr(const emu::ModuleEmulator& e, int user)
{
    return quint8(e.payload(UserAddCr, quint8(user)).at(1));
}

quint8 sentInputCr(const emu::ModuleEmulator& e, int input)
{
    return quint8(e.payload(Input, quint8(input)).at(1));
}

quint8 sentOutputCr(const emu::ModuleEmulator& e, int output)
{
    return quint8(e.payload(Output, quint8(output)).at(1));
}

void holdInput(emu::ModuleEmulator& e, int input, quint8 cr, const QByteArray& cid)
{
    e.setPayload(Input, quint8(input), 0,
                 QByteArray(1, char(input)) + char(cr) + char(1) + char(5) + char(0) + char(0) + cid);
}

void holdOutput(emu::ModuleEmulator& e, int output, quint8 cr)
{
    e.setPayload(Output, quint8(output), 0, QByteArray(1, char(output)) + char(cr) + char(0) + char(5));
}

const QList<config::CidDescription>& cidDescriptions()
{
    static const QList<config::CidDescription> list =
        config::CidDescriptionFile::load(QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt")).descriptions;
    return list;
}

// "Periodic test report" offers no restore.
int periodicTestEvent()
{
    const QList<config::CidDescription>& list = cidDescriptions();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).code == "1602")
            return i;
    return -1;
}

QByteArray periodicTestBlock()
{
    const config::CidDescription& d = cidDescriptions().at(periodicTestEvent());
    return config::CidBlock::encode(d.qualifier, d.digit2, d.digit3, d.digit4, 1, 1);
}

struct RuleCase
{
    const char* name;
    const char* product;
    // The read-out: the module holds the state no click could leave.
    std::function<void(emu::ModuleEmulator&)> moduleHolds;
    // The template load: what the module holds first, then what the template brings on top of it.
    std::function<void(emu::ModuleEmulator&)> moduleBeforeTemplate;
    std::function<void(ConfigModel&)> templateBrings;
    // What the module must hold after the send.
    std::function<void(const emu::ModuleEmulator&)> expectSent;
};

const RuleCase RuleCases[] = {
    {"UsbPasswordReplacesGprsProtection", "QEL4M v.4005",
     [](emu::ModuleEmulator& e) { e.setPayload(Qel2cr, 0, 0, be32(BothPasswordOptions)); },
     [](emu::ModuleEmulator& e) { e.setPayload(Qel2cr, 0, 0, be32(GprsProtectionOnly)); },
     [](ConfigModel& m) { m.setFlag(ConfigItem::UsbPasswordOn, true); },
     [](const emu::ModuleEmulator& e) {
         EXPECT_EQ(word32(e.payload(Qel2cr)), UsbPasswordOnly) << std::hex << word32(e.payload(Qel2cr));
     }},
    // User 4 is not the one the users page shows: the rule holds for every user, shown or not.
    {"MandatoryCallTakesCallOnAlarm",
     "QEL4M v.4005",
     [](emu::ModuleEmulator& e) { holdUser(e, 4, CallOnAlarm | MandatoryCall | AlarmSms, 0); },
     {},
     [](ConfigModel& m) { setUser(m, 4, CallOnAlarm | MandatoryCall | AlarmSms, 0); },
     [](const emu::ModuleEmulator& e) { EXPECT_EQ(sentUserCr(e, 4), MandatoryCall | AlarmSms); }},
    {"SmsBackupTakesCallsTestsAndForwarding",
     "QEL4M v.4005",
     [](emu::ModuleEmulator& e) {
         holdUser(e, 6, CallOnAlarm | PeriodicSmsTest | AlarmSms, SmsBackup | ForwardUnknownSms);
     },
     {},
     [](ConfigModel& m) { setUser(m, 6, CallOnAlarm | PeriodicSmsTest | AlarmSms, SmsBackup | ForwardUnknownSms); },
     [](const emu::ModuleEmulator& e) {
         EXPECT_EQ(sentUserCr(e, 6), AlarmSms);
         EXPECT_EQ(sentUserAddCr(e, 6), SmsBackup);
     }},
    {"ProhibitModuleControlNeedsSmsBackup",
     "QEL4M v.4005",
     [](emu::ModuleEmulator& e) { holdUser(e, 2, AlarmSms, ProhibitModuleControl); },
     {},
     [](ConfigModel& m) { setUser(m, 2, AlarmSms, ProhibitModuleControl); },
     [](const emu::ModuleEmulator& e) { EXPECT_EQ(sentUserAddCr(e, 2), 0); }},
    {"ShortCallArmingOnlyInTheAlarmSystem",
     "QEL4M v.4005",
     [](emu::ModuleEmulator& e) { holdUser(e, 8, AlarmSms, ChangeArmOnShortCall); },
     {},
     [](ConfigModel& m) { setUser(m, 8, AlarmSms, ChangeArmOnShortCall); },
     [](const emu::ModuleEmulator& e) { EXPECT_EQ(sentUserAddCr(e, 8), 0); }},
    {"CompactModuleNeverCalls",
     "QEL4M v.2999",
     [](emu::ModuleEmulator& e) { holdUser(e, 3, CallOnAlarm | MandatoryCall | AlarmSms, 0); },
     {},
     [](ConfigModel& m) { setUser(m, 3, CallOnAlarm | MandatoryCall | AlarmSms, 0); },
     [](const emu::ModuleEmulator& e) { EXPECT_EQ(sentUserCr(e, 3), AlarmSms); }},
    {"AdvancedModeTakesInputs5And6AndOc2", "QEL4M v.4005",
     [](emu::ModuleEmulator& e) {
         e.setPayload(Qel2cr, 0, 0, be32(AdvancedMode));
         holdInput(e, 4, SendSms, QByteArray(5, '\0'));
         holdInput(e, 5, SendSms, QByteArray(5, '\0'));
         holdOutput(e, 1, 2);
     },
     [](emu::ModuleEmulator& e) { e.setPayload(Qel2cr, 0, 0, be32(AdvancedMode)); },
     [](ConfigModel& m) {
         for (int i : {4, 5}) {
             config::InputState s = m.inputState(i);
             s.flags.function = SendSms;
             m.setInputState(i, s);
         }
         config::OutputState s = m.outputState(1);
         s.flags.mode = 2;
         m.setOutputState(1, s);
     },
     [](const emu::ModuleEmulator& e) {
         EXPECT_EQ(sentInputCr(e, 4) & 7, 0);
         EXPECT_EQ(sentInputCr(e, 5) & 7, 0);
         EXPECT_EQ(sentOutputCr(e, 1) & 7, 0);
     }},
    {"NoRestoreForAnEventWithoutOne",
     "QEL4M v.4005",
     [](emu::ModuleEmulator& e) { holdInput(e, 0, SendCid | Restore, periodicTestBlock()); },
     {},
     [](ConfigModel& m) {
         config::InputEditing::selectInputEvent(m, 0, periodicTestEvent());
         config::InputState s = m.inputState(0);
         s.flags.function = SendCid;
         s.flags.restore = true;
         m.setInputState(0, s);
     },
     [](const emu::ModuleEmulator& e) { EXPECT_EQ(sentInputCr(e, 0), SendCid); }},
    // Function 1 only pulses.
    {"PulseOnlyFunctionsPulse",
     "QEL4M v.4005",
     [](emu::ModuleEmulator& e) { holdOutput(e, 0, 1); },
     {},
     [](ConfigModel& m) {
         config::OutputState s = m.outputState(0);
         s.flags.mode = 1;
         s.flags.pulse = false;
         m.setOutputState(0, s);
     },
     [](const emu::ModuleEmulator& e) { EXPECT_EQ(sentOutputCr(e, 0), 1 | Pulse); }},
};

enum class EntryPoint { ReadOut, TemplateLoad };

struct RuleAtEntry
{
    const RuleCase* rule;
    EntryPoint entry;
};

std::string caseName(const ::testing::TestParamInfo<RuleAtEntry>& info)
{
    return std::string(info.param.rule->name) + (info.param.entry == EntryPoint::ReadOut ? "_ReadOut" : "_Template");
}

// The case's name in test listings rather than its bytes.
void PrintTo(const RuleAtEntry& c, std::ostream* out)
{
    *out << c.rule->name << (c.entry == EntryPoint::ReadOut ? " after a read-out" : " after a template load");
}

std::vector<RuleAtEntry> allCases()
{
    std::vector<RuleAtEntry> cases;
    for (const RuleCase& rule : RuleCases)
        for (EntryPoint entry : {EntryPoint::ReadOut, EntryPoint::TemplateLoad})
            cases.push_back({&rule, entry});
    return cases;
}

emu::EmulatorOptions module(const char* product)
{
    emu::EmulatorOptions o;
    o.product = QString::fromLatin1(product);
    return o;
}

} // namespace

class RulesAfterLoad : public ::testing::TestWithParam<RuleAtEntry>
{
};

TEST_P(RulesAfterLoad, TheModuleReceivesWhatTheRuleLeaves)
{
    const RuleCase& rule = *GetParam().rule;
    ASSERT_GE(periodicTestEvent(), 0);
    LoaderRig rig(module(rule.product));
    rig.model.setCidDescriptions(cidDescriptions());
    if (GetParam().entry == EntryPoint::ReadOut) {
        rule.moduleHolds(rig.emulator);
        ASSERT_TRUE(rig.waitReadOuts(1));
    } else {
        if (rule.moduleBeforeTemplate)
            rule.moduleBeforeTemplate(rig.emulator);
        ASSERT_TRUE(rig.waitReadOuts(1));
        // The template is the read configuration with the case's values on top.
        ConfigModel source;
        source.context().setModule(rig.link()->productString(), rig.link()->firmwareVersion());
        source.setCidDescriptions(cidDescriptions());
        ASSERT_TRUE(config::TemplateFile::apply(config::TemplateFile::buildLines(rig.model, "English"), source,
                                                {{"English"}, {}})
                        .ok());
        rule.templateBrings(source);
        const config::TemplateLoadResult loaded =
            config::TemplateFile::apply(config::TemplateFile::buildLines(source, "English"), rig.model,
                                        {{"English"}, {}}, &rig.controller->userPanel());
        ASSERT_TRUE(loaded.ok());
        rig.controller->markTemplateLoaded();
    }
    rig.model.setText(ConfigItem::AccessPin, "1234");
    ASSERT_TRUE(rig.controller->sendToModule());
    ASSERT_TRUE(rig.waitSequences(1));
    ASSERT_TRUE(rig.finished->front().at(0).toBool());
    rule.expectSent(rig.emulator);
}

INSTANTIATE_TEST_SUITE_P(Rules, RulesAfterLoad, ::testing::ValuesIn(allCases()), caseName);

// The factory reset of a locked module keeps the password options it inherits; they leave it as a click
// would, whatever the configuration held before.
TEST(RulesAfterFactoryReset, LockedModuleGetsOnePasswordOption)
{
    emu::EmulatorOptions o;
    o.lockPassword = "lockpw";
    LoaderRig rig(o);
    rig.emulator.setPayload(Qel2cr, 0, 0, be32(GprsProtectionOnly));
    ASSERT_TRUE(rig.waitReadOuts(1));
    ASSERT_TRUE(spinUntil([&] { return rig.model.context().settingsLocked(); }, 2000));
    rig.model.setFlag(ConfigItem::UsbPasswordOn, true);
    rig.model.setFlag(ConfigItem::ProtectGprsSettings, true);
    ASSERT_TRUE(rig.controller->factoryReset(true));
    EXPECT_TRUE(rig.model.flag(ConfigItem::UsbPasswordOn));
    EXPECT_FALSE(rig.model.flag(ConfigItem::ProtectGprsSettings));
    ASSERT_TRUE(rig.waitSequences(1));
    const quint32 sent = word32(rig.emulator.payload(Qel2cr));
    EXPECT_TRUE(sent & 1u);
    EXPECT_FALSE(sent & (1u << 25)) << std::hex << sent;
}
