/*
 * Builds the module's write sequences as step lists taken from the configuration model. Each step
 * is a report, a pause or a named call. The Steps helper collects the steps and records every
 * command byte a sequence sends or skips on purpose. unsentSettings then appends reports for the
 * remaining single-valued settings. The prepare functions change the model and flag panel, and the
 * builders only read what those functions left. Firmware features gate the additional CR and
 * heartbeat, the encryption keys, and the kiss-off and zone voice steps. The hooks supply the
 * read-back arming and template-flag clearing calls.
 */
#include "WriteSequences.h"

#include "AlarmSettingsMapping.h"
#include "CompositeValues.h"
#include "FactoryReset.h"
#include "FlagWordMapping.h"
#include "InputEditing.h"
#include "ModuleRequests.h"
#include "ModuleSettings.h"
#include "OutputEditing.h"
#include "PhraseNumbers.h"
#include "ValueCodecs.h"
#include "WorkModeRules.h"
#include "protocol/NameLists.h"

namespace qel::loader {

using config::ConfigItem;
using config::ConfigModel;
using config::NameList;
using R = ModuleRequests;
using protocol::Channel;
using protocol::Cmd;
using protocol::Feature;
using protocol::hasFeature;
using namespace config;
namespace phrase = lang::phrase;

namespace {

// The number of output-control numbers each sequence writes; they sit after the user numbers in
// the model's phone entries.
constexpr int PgmNumbersSent = ConfigModel::PgmNumbersUsed;

// What the factory reset sends for every input and output.
constexpr quint8 ResetInputSensitivity = 4;
constexpr quint8 ResetOutputCR = 8;
// The test programming makes every input send SMS.
constexpr int TestInputFunction = 2;
constexpr quint16 ResetOutputImpLength = 1;

// Accumulates one sequence's steps. Every command the sequence deals with must pass through add or
// addIf before addUnsentSettings runs, because that call fills in whatever handled does not hold.
class Steps
{
public:
    void add(const QByteArray& body, int pauseAfter = 0) { addIf(true, body, pauseAfter); }
    // A step sent only under a condition; its command counts as handled either way, so that
    // addUnsentSettings leaves it alone.
    void addIf(bool send, const QByteArray& body, int pauseAfter = 0)
    {
        // A body's first byte is its command. An empty body records no command, yet when sent it
        // still becomes a report step.
        if (!body.isEmpty())
            handled.insert(quint8(body.at(0)));
        if (!send)
            return;
        list << SendStep::report(body);
        // A pause step follows only for a positive pause, so the default of 0 adds nothing.
        if (pauseAfter > 0)
            list << SendStep::pause(pauseAfter);
    }
    void pause(int ms) { list << SendStep::pause(ms); }
    void call(const std::function<void()>& f, const char* name)
    {
        // An empty hook becomes a no-op, so the named call step is still present in the list.
        list << SendStep::call(
            f ? f : [] {}, QString::fromLatin1(name));
    }
    QList<SendStep> list;
    QSet<quint8> handled; // command bytes the steps send or decline
};

constexpr int StepPause = WriteSequences::StepPauseMs;
// The wizard's step of the inputs page, where an input's event is chosen.
constexpr int InputsStep = 2;

// Writes every slot of every name list in the protocol table; the slot count depends on the list
// and the firmware version, so the number of reports varies by module.
void addNames(Steps& s, const ConfigModel& m, const WriteContext& c)
{
    for (const protocol::NameListInfo& l : protocol::NameLists) {
        const int slotCount = protocol::nameSlotCount(l.fdnr, m.context().firmwareVersion());
        for (int i = 0; i < slotCount; ++i)
            s.add(R::setItemName(quint8(l.fdnr), quint8(i), c.text.toModule(m.name(NameList(l.fdnr), i))), StepPause);
    }
}

void addSmsTexts(Steps& s, const ConfigModel& m, const WriteContext& c)
{
    for (int i = 0; i < ConfigModel::SmsPhraseCount; ++i)
        s.add(R::setSmsPhrase(quint8(i), c.text.toModule(m.smsPhrase(i))), StepPause);
    s.add(R::setAdditionalSmsText(0, c.text.toModule(m.text(ConfigItem::AdditionalSms0))), StepPause);
    s.add(R::setAdditionalSmsText(1, c.text.toModule(m.text(ConfigItem::AdditionalSms1))), StepPause);
}

void addZoneVoiceIndexes(Steps& s, const ConfigModel& m)
{
    for (int zone = 0; zone < config::ZoneCount; ++zone)
        s.add(R::setZoneVoiceIndex(m.zoneVoiceData(zone)), StepPause);
    // One extra pause after the last zone, on top of each zone's own pause.
    s.pause(StepPause);
}

QByteArray heartbeatBody(const ConfigModel& m)
{
    // The encoded word's top bit goes as the first argument and its low 15 bits as the id; for
    // example, 0x8005 is split into 0x8000 and 5, and 0x0005 into 0 and 5.
    const quint16 word = CompositeValues::encodeHeartbeatEventId(m);
    return R::setHeartbeatEventId(word & 0x8000, quint16(word & 0x7FFF));
}

QByteArray numbered(const WriteContext& c, int phrase, int number)
{
    // The phrase and the decimal number are joined before conversion to the module's text; for
    // example, the Input phrase and 3 give that phrase followed by "3".
    return c.text.toModule(c.text.phrase(phrase) + QByteArray::number(number));
}

// A name list slot's default name as the loader writes it.
QByteArray defaultName(const WriteContext& c, NameList list, int slot)
{
    // The list must have an entry in the protocol's name lists, because info is used directly; the
    // slot's number is offset by the list's firstNumber.
    const protocol::NameListInfo* info = protocol::nameList(int(list));
    return numbered(c, info->defaultNamePhrase, slot + info->firstNumber);
}

// The first steps of the full write and of the factory reset: channels, APN access, USB password (not
// while the settings are locked), accounts and owner name.
void addChannelSettings(Steps& s, const ConfigModel& m)
{
    // CPCR is written as 0 here whatever the model holds.
    s.add(R::dword(Cmd::SetCPCR, 0), StepPause);
    s.add(R::text(Cmd::SetConnectionString, CompositeValues::connectionString(m, Channel::First)), StepPause);
    s.add(R::text(Cmd::SetConnectionString2, CompositeValues::connectionString(m, Channel::Second)), StepPause);
    s.add(R::text(Cmd::SetAPN, m.text(ConfigItem::Apn)), StepPause);
    s.add(R::text(Cmd::SetUserName, m.text(ConfigItem::ApnUserName)), StepPause);
    s.add(R::text(Cmd::SetPassword, m.text(ConfigItem::ApnPassword)), StepPause);
    // Under a settings lock the step is not sent but is still marked handled, so addUnsentSettings
    // does not write the USB password either.
    s.addIf(!m.context().settingsLocked(), R::text(Cmd::SetUSBPassword, m.text(ConfigItem::UsbPassword)), StepPause);
    // The second channel's account is written before the first; wireIndex gives the index each
    // report carries.
    for (Channel channel : {Channel::Second, Channel::First})
        s.add(R::setReserveAccount(protocol::wireIndex(channel), m.text(channelItems(channel).account)), StepPause);
    s.add(R::text(Cmd::SetQELOwnerName, m.text(ConfigItem::OwnerName)));
}

void addUnsentSettings(Steps& s, const ConfigModel& m)
{
    for (const QByteArray& body : WriteSequences::unsentSettings(m, s.handled))
        s.add(body, StepPause);
}

} // namespace

QList<QByteArray> WriteSequences::unsentSettings(const ConfigModel& m, const QSet<quint8>& handled)
{
    const int lastCode = protocol::lastReadCode(m.context().firmwareVersion());
    QList<QByteArray> bodies;
    for (const ModuleSetting& row : ModuleSettings::all()) {
        const quint8 command = quint8(row.command);
        const quint8 code = protocol::readCode(row.command);
        // Keeps only rows that are sent, not numbered, with address ByNumber, backed by a model
        // item, with no row value, not yet handled, readable by this firmware (code up to
        // lastReadCode) and present for this model.
        if (!row.sent() || row.numbered() || row.address != ByNumber || row.item == ConfigItem::Count || row.value ||
            handled.contains(command) || code > lastCode || !ModuleSettings::present(row, m))
            continue;
        const protocol::ReadItem* item = protocol::readItem(code);
        const bool text = config::ConfigItems::info(row.item).kind == config::ItemKind::Text;
        // An item missing from the read table counts as a block, so the shape switch skips it.
        const protocol::ResponseShape shape = item ? item->shape : protocol::ResponseShape::Block;
        if (text != (shape == protocol::ResponseShape::Text))
            continue; // a text packed into a number (the access PIN) has a step of its own
        switch (shape) {
        case protocol::ResponseShape::Text:
            bodies << R::text(row.command, m.text(row.item));
            break;
        case protocol::ResponseShape::DWord:
            bodies << R::dword(row.command, quint32(m.number(row.item)));
            break;
        case protocol::ResponseShape::Word:
            bodies << R::word(row.command, quint16(m.number(row.item)));
            break;
        default:
            break; // a structured answer has a step of its own
        }
    }
    return bodies;
}

// The checks run in a fixed order and the first failure is returned, so a short access PIN hides
// any later channel or input problem.
std::optional<WriteCheckFailure> WriteSequences::checkFullWrite(const ConfigModel& m,
                                                                const config::ModuleClass& moduleClass)
{
    // The check sends the user to the PIN panel, so it runs only where that panel is shown.
    if (WorkModeRules::accessPinOffered(m) && m.text(ConfigItem::AccessPin).size() < MinAccessPinLength)
        return WriteCheckFailure{phrase::AccessPinTooShort, 0};
    const bool apn = !m.text(ConfigItem::Apn).isEmpty();
    // Each enabled channel needs the shared APN as well as its own address and port; a failure on
    // either channel points to wizard step 1.
    const auto channelComplete = [&](ConfigItem address, ConfigItem port) {
        return !m.text(address).isEmpty() && !m.text(port).isEmpty() && apn;
    };
    if (m.number(ConfigItem::Channel1Used) != 0 &&
        !channelComplete(ConfigItem::Channel1Address, ConfigItem::Channel1Port))
        return WriteCheckFailure{phrase::ChannelIncomplete, 1};
    if (m.number(ConfigItem::Channel2Mode) != 0 &&
        !channelComplete(ConfigItem::Channel2Address, ConfigItem::Channel2Port))
        return WriteCheckFailure{phrase::ChannelIncomplete, 1};
    if (m.alarmSystemMode() && moduleClass.compactModule)
        return WriteCheckFailure{phrase::AlarmSystemOnCompactModule, -1};
    // An input that sends Contact ID without an event would report nothing the receiver knows. The
    // Advanced communicator mode offers no inputs page to choose one on, so there it is not asked for.
    if (m.number(ConfigItem::WorkMode) != config::AdvancedCommunicator) {
        // For example, input 3 with function SendCid and no event returns the inputs step with
        // input 3 for the message.
        for (int i = 0; i < ConfigModel::InputCount; ++i) {
            if (m.inputState(i).flags.function == InputEditing::SendCid && !InputEditing::hasEvent(m, i))
                return WriteCheckFailure{phrase::InputWithoutEvent, InputsStep, i};
        }
    }
    return std::nullopt;
}

void WriteSequences::prepareFullWrite(ConfigModel& m, UserFlagPanel& panel)
{
    // Must run before fullWrite: the builder reads only the model and would miss selections still
    // held in the panel or the alarm controls.
    panel.storeSelected();
    AlarmSettingsMapping::storeControlsInBlock(m);
}

SequenceResult WriteSequences::fullWrite(const ConfigModel& m, const WriteContext& c, const WriteHooks& hooks)
{
    const int fw = m.context().firmwareVersion();
    Steps s;
    addChannelSettings(s, m);
    s.add(R::dword(Cmd::SetTCPCR, FlagWordMapping::encodeTcpcr(m)), StepPause);
    s.add(R::dword(Cmd::SetQEL2CR, FlagWordMapping::encodeQel2cr(m)), StepPause);
    // With the SIM PIN off, no PIN is sent, but the command still counts as handled, so
    // addUnsentSettings does not send it later.
    s.addIf(m.flag(ConfigItem::SimPinOn), R::text(Cmd::SetSIMpin, m.text(ConfigItem::SimPin)));
    s.pause(StepPause);
    for (int i = 0; i < ConfigModel::UserNumberCount; ++i) {
        const config::PhoneEntry& e = m.phoneEntry(i);
        // No report is sent for an empty user number, so the write sends nothing for that slot.
        if (e.number.isEmpty())
            continue;
        s.add(R::setPhoneNumber(quint8(i), e.cr, e.number), StepPause);
        if (hasFeature(fw, Feature::AdditionalFlagsAndHeartbeat))
            s.add(R::setPhoneNumberAdditionalCr(quint8(i), e.addCr), StepPause);
    }
    s.add(R::dword(Cmd::SetSMSPSTNCR, FlagWordMapping::encodeSmsPstn(m)), StepPause);
    addNames(s, m, c);
    for (int i = 0; i < PgmNumbersSent; ++i) {
        // PGM number i is phone entry UserNumberCount + i; unlike user numbers, it is sent even
        // when empty.
        const config::PhoneEntry& e = m.phoneEntry(ConfigModel::UserNumberCount + i);
        s.add(R::setPgmPhoneNumber(quint8(i), e.cr, e.number), StepPause);
    }

    QString error;
    const QByteArray pin = R::setAccessPin(m.text(ConfigItem::AccessPin), &error);
    // A PIN that fails to encode ends the sequence here with the steps so far and no read-back
    // call; if the encoder gives no message, a fixed one still marks the result as failed.
    if (pin.isEmpty())
        return {s.list, error.isEmpty() ? QStringLiteral("access PIN not sent") : error};
    s.add(pin);
    if (hasFeature(fw, Feature::AdditionalFlagsAndHeartbeat))
        s.add(heartbeatBody(m), StepPause);
    if (hasFeature(fw, Feature::EncryptionKeysSent)) {
        for (Channel channel : protocol::Channels) {
            const config::Encoded<QByteArray> key = CompositeValues::encodeEncryptionKey(m, channel);
            // A key that fails to encode stops the list partway, keeping any earlier channel's key
            // step.
            if (!key.ok())
                return {s.list, key.error.message};
            s.add(R::setAes128Key(protocol::wireIndex(channel), *key.value));
        }
    }
    if (hasFeature(fw, Feature::KissOffAndZoneVoice)) {
        s.add(R::word(Cmd::SetPSTNKissOff, CompositeValues::encodeKissOff(m)), StepPause);
        addZoneVoiceIndexes(s, m);
        s.add(R::setAlarmSettings(m.alarmSettingsBlock()), StepPause);
    }
    addSmsTexts(s, m, c);
    // Help text pieces, the endExchange report and the template-flag clearing are added only when
    // a template is loaded.
    if (c.templateLoaded) {
        const QList<QByteArray> pieces = m.helpTextPieces();
        for (int piece = 0; piece < pieces.size(); ++piece)
            s.add(R::setHelpText(quint8(piece), pieces.at(piece)), HelpTextPauseMs);
        s.add(R::endExchange());
        s.call(hooks.clearTemplateLoaded, ClearTemplateLoaded);
    }
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        // Each input is encoded from the model into one settings report plus one SMS text report.
        const config::InputRecord r = InputEditing::encodeInput(m, i);
        s.add(R::setInputSetting(quint8(i), r.cr, r.violations, r.sensitivity, r.noSenseInterval, r.cid), StepPause);
        s.add(R::setInputSmsText(quint8(i), c.text.toModule(r.smsText)), StepPause);
    }
    for (int o = 0; o < ConfigModel::OutputCount; ++o) {
        const config::OutputRecord r = OutputEditing::encodeOutput(m, o);
        s.add(R::setOutputSetting(quint8(o), r.cr, r.impulseLength), StepPause);
    }
    // Runs after every dedicated step, so that handled holds all of their command bytes.
    addUnsentSettings(s, m);
    // The read-back is armed last, and only when every earlier step was built without an error.
    s.call(hooks.armReadBack, ArmReadBack);
    return {s.list, {}};
}

void WriteSequences::prepareFactoryReset(ConfigModel& m, const WriteContext& c, bool withNamesAndPhrases,
                                         const QByteArray& factoryAccessPin, UserFlagPanel* panel)
{
    FactoryReset::apply(m, factoryAccessPin, withNamesAndPhrases, c.text.phrase, panel);
}

QList<SendStep> WriteSequences::factoryReset(const ConfigModel& m, const WriteContext& c, bool withNamesAndPhrases,
                                             const QByteArray& factoryAccessPin, const WriteHooks& hooks)
{
    const int fw = m.context().firmwareVersion();
    Steps s;
    // Starts like the full write, but after that the user numbers, inputs, outputs and PGM numbers
    // are sent as fixed reset values rather than from the model; storeResetRecords puts the same
    // values into the model.
    addChannelSettings(s, m);
    s.add(R::dword(Cmd::SetTCPCR, FlagWordMapping::encodeTcpcr(m)));
    s.pause(StepPause);
    s.add(R::dword(Cmd::SetQEL2CR, FlagWordMapping::encodeQel2cr(m)), StepPause);
    // The SIM PIN is sent as empty text, whatever the model holds.
    s.add(R::text(Cmd::SetSIMpin, {}));
    s.add(R::dword(Cmd::SetSMSPSTNCR, FlagWordMapping::encodeSmsPstn(m)));

    for (int i = 0; i < ConfigModel::UserNumberCount; ++i) {
        // Every user number is cleared with CR 0 and an empty number, unlike fullWrite, which
        // skips empty entries.
        s.add(R::setPhoneNumber(quint8(i), 0, {}), StepPause);
        if (hasFeature(fw, Feature::AdditionalFlagsAndHeartbeat))
            s.add(R::setPhoneNumberAdditionalCr(quint8(i), 0), StepPause);
    }
    // Each input's CID is sent as CIDLength zero bytes, the same value storeResetRecords stores.
    const QByteArray noEvent(R::CIDLength, '\0');
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        s.add(R::setInputSetting(quint8(i), 0, 0, ResetInputSensitivity, 0, noEvent), StepPause);
        s.add(R::setInputSmsText(quint8(i), numbered(c, phrase::Input, i + 1)), StepPause);
    }
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        s.add(R::setOutputSetting(quint8(o), ResetOutputCR, ResetOutputImpLength));
    for (int i = 0; i < PgmNumbersSent; ++i)
        s.add(R::setPgmPhoneNumber(quint8(i), 0, {}));
    if (hasFeature(fw, Feature::AdditionalFlagsAndHeartbeat))
        s.add(heartbeatBody(m), StepPause);
    // The factoryAccessPin argument is sent rather than the model's access PIN.
    s.add(R::setAccessPin(factoryAccessPin));
    s.add(R::setAdditionalSmsText(0, c.text.toModule(c.text.phrase(phrase::AdditionalSmsText0))),
          AdditionalTextPauseMs);
    s.add(R::setAdditionalSmsText(1, c.text.toModule(c.text.phrase(phrase::AdditionalSmsText1))),
          AdditionalTextPauseMs);
    if (hasFeature(fw, Feature::KissOffAndZoneVoice)) {
        s.add(R::word(Cmd::SetPSTNKissOff, CompositeValues::encodeKissOff(m)), StepPause);
        addZoneVoiceIndexes(s, m);
        s.add(R::setAlarmSettings(m.alarmSettingsBlock()), StepPause);
    }
    // Names and phrases come from the model after prepareFactoryReset, so they are written only
    // when that reset was asked for.
    if (withNamesAndPhrases) {
        addSmsTexts(s, m, c);
        addNames(s, m, c);
    }
    addUnsentSettings(s, m);
    // Without names and phrases, no read-back is armed; the template flag is cleared in both
    // cases.
    if (withNamesAndPhrases)
        s.call(hooks.armReadBack, ArmReadBack);
    s.call(hooks.clearTemplateLoaded, ClearTemplateLoaded);
    return s.list;
}

// Writes the reset's fixed records into the model so a verifying read-out can match the reset; for
// example, input 0 gets sensitivity 4, an all-zero CID and the Input phrase followed by "1".
void WriteSequences::storeResetRecords(ConfigModel& m, const LoaderText& text)
{
    for (int i = 0; i < ConfigModel::UserNumberCount; ++i)
        m.setPhoneEntry(i, {});
    for (int i = 0; i < PgmNumbersSent; ++i)
        m.setPhoneEntry(ConfigModel::UserNumberCount + i, {});
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        config::InputRecord r;
        r.sensitivity = ResetInputSensitivity;
        r.cid = QByteArray(R::CIDLength, '\0');
        r.smsText = text.phrase(phrase::Input) + QByteArray::number(i + 1);
        m.setInputRecord(i, r);
        // Shows the input again after storing it, so the input controls reflect the reset record.
        InputEditing::showInput(m, i);
    }
    for (int o = 0; o < ConfigModel::OutputCount; ++o) {
        OutputEditing::storeOutputSetting(m, o, ResetOutputCR, ResetOutputImpLength);
        OutputEditing::showOutput(m, o);
    }
}

void WriteSequences::prepareTestProgramming(ConfigModel& m, UserFlagPanel& panel, const QByteArray& testNumber)
{
    config::PhoneEntry user0 = m.phoneEntry(0);
    user0.number = testNumber;
    // An empty test number gives user 0 CR 0; any other number gives TestNumberCR (67).
    user0.cr = testNumber.isEmpty() ? 0 : TestNumberCR;
    m.setPhoneEntry(0, user0);
    panel.showUser(0);
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        config::InputState state = m.inputState(i);
        // Only the function flag changes; the rest of each input's state is kept.
        state.flags.function = TestInputFunction;
        m.setInputState(i, state);
    }
}

QList<SendStep> WriteSequences::testProgramming(const ConfigModel& m, const WriteContext& c)
{
    Steps s;
    const config::PhoneEntry& user0 = m.phoneEntry(0);
    // Sends the model's user 0, so prepareTestProgramming must already have set it.
    s.add(R::setPhoneNumber(0, user0.cr, user0.number));
    const QByteArray noEvent(R::CIDLength, '\0');
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        // The function is the TestInputFunction constant rather than the model's value, and each
        // input report and text waits TestProgrammingWaitMs (100 ms).
        s.add(R::setInputSetting(quint8(i), TestInputFunction, 0, ResetInputSensitivity, 0, noEvent),
              TestProgrammingWaitMs);
        s.add(R::setInputSmsText(quint8(i), numbered(c, phrase::Input, i + 1)), TestProgrammingWaitMs);
    }
    // Names user slot 1, partition slot 0 and module slot 1, each with its list's default name
    // numbered from the list's firstNumber.
    s.add(R::setItemName(quint8(NameList::Users), 1, defaultName(c, NameList::Users, 1)));
    s.add(R::setItemName(quint8(NameList::Partitions), 0, defaultName(c, NameList::Partitions, 0)));
    s.add(R::setItemName(quint8(NameList::Modules), 1, defaultName(c, NameList::Modules, 1)));
    s.add(R::endExchange());
    return s.list;
}

SequenceResult WriteSequences::savePin(const ConfigModel& m)
{
    QString error;
    const QByteArray pin = R::setAccessPin(m.text(ConfigItem::AccessPin), &error);
    // On a PIN encoding error no steps are returned at all, unlike fullWrite, which returns its
    // partial list.
    if (pin.isEmpty())
        return {{}, error};
    Steps s;
    s.add(pin);
    s.add(R::endExchange());
    return {s.list, {}};
}

bool WriteSequences::prepareClearUserNumber(ConfigModel& m, UserFlagPanel& panel, int entry)
{
    // Accepts 0 to UserNumberCount - 1 only; an out-of-range entry leaves the model and the panel
    // untouched.
    if (entry < 0 || entry >= ConfigModel::UserNumberCount)
        return false;
    m.setPhoneEntry(entry, {});
    panel.showUser(entry);
    return true;
}

QList<SendStep> WriteSequences::clearUserNumber(const ConfigModel& m, int entry)
{
    // The same range check as the prepare step; the empty list means there is nothing to send.
    if (entry < 0 || entry >= ConfigModel::UserNumberCount)
        return {};
    Steps s;
    s.add(R::setPhoneNumber(quint8(entry), 0, {}));
    // The additional CR is cleared only where the firmware has that feature, as in the full write.
    if (hasFeature(m.context().firmwareVersion(), Feature::AdditionalFlagsAndHeartbeat))
        s.add(R::setPhoneNumberAdditionalCr(quint8(entry), 0));
    s.add(R::endExchange());
    return s.list;
}

} // namespace qel::loader
