#include "ConfigModel.h"

#include "CidBlock.h"
#include "RecordCodecs.h"

#include <algorithm>

namespace qel::config {

namespace {

using I = ConfigItem;

bool inRange(int index, int count)
{
    return index >= 0 && index < count;
}

int listIndex(NameList list)
{
    return int(list) - 1;
}

bool validList(NameList list)
{
    return inRange(listIndex(list), 5);
}

// Default-name phrase and the number of slot 0 of each list.
struct NameListInfo
{
    NameList list;
    int phrase;
    int firstNumber;
};

constexpr NameListInfo NameLists[] = {
    {NameList::Zones, 19, 1},      {NameList::Modules, 21, 0}, {NameList::Users, 20, 0},
    {NameList::Partitions, 22, 1}, {NameList::Pgms, 155, 1},
};

// The element kinds of the event picker: list, number offset, choices (normal, Alarm System mode).
struct ElementKind
{
    const char* category;
    NameList list;
    int offset;
    int choices;
    int alarmSystemChoices;
};

constexpr ElementKind ElementKinds[] = {
    {"zone", NameList::Zones, 1, 64, 6},
    {"partition", NameList::Partitions, 1, 8, 1},
    {"user", NameList::Users, 0, 64, 1},
    {"module", NameList::Modules, 0, 16, 16},
};

constexpr int KeyChannelItems[2] = {int(I::Channel1Key), int(I::Channel2Key)};

constexpr int MinSensitivityMs = 400;
constexpr int MaxSensitivityMs = 2500;
constexpr int MaxDuration = 65535;
constexpr int MaxArmStatusDuration = 32767;

} // namespace

ConfigModel::ConfigModel(QObject* parent) : QObject(parent)
{
    resetToStartupDefaults();
}

void ConfigModel::setFirmwareVersion(int version)
{
    m_firmwareVersion = version;
}

int ConfigModel::protocolCount() const
{
    if (m_firmwareVersion == 0)
        return 5;
    return m_firmwareVersion >= 2030 ? 3 : 2;
}

// --- Single-valued items ---

QVariant ConfigModel::value(ConfigItem item) const
{
    return inRange(int(item), int(I::Count)) ? m_items.at(int(item)) : QVariant();
}

QByteArray ConfigModel::text(ConfigItem item) const
{
    return value(item).toByteArray();
}

bool ConfigModel::flag(ConfigItem item) const
{
    return value(item).toBool();
}

int ConfigModel::number(ConfigItem item) const
{
    return value(item).toInt();
}

double ConfigModel::real(ConfigItem item) const
{
    return value(item).toDouble();
}

void ConfigModel::setValue(ConfigItem item, const QVariant& v)
{
    if (!inRange(int(item), int(I::Count)))
        return;
    QVariant typed;
    switch (ConfigItems::info(item).kind) {
    case ItemKind::Text:
        typed = v.toByteArray();
        break;
    case ItemKind::Flag:
        typed = v.toBool();
        break;
    case ItemKind::Number:
        typed = v.toInt();
        break;
    case ItemKind::Real:
        typed = v.toDouble();
        break;
    }
    if (m_items[int(item)] == typed)
        return;
    m_items[int(item)] = typed;
    emit itemChanged(item);
}

void ConfigModel::resetToStartupDefaults(const PhraseSource& phrases)
{
    if (m_items.isEmpty()) {
        for (const ConfigItemInfo& row : ConfigItems::all())
            m_items << row.startup;
    }
    for (const ConfigItemInfo& row : ConfigItems::all())
        setValue(row.item, row.startup);
    for (int e = 0; e < PhoneEntryCount; ++e)
        setPhoneEntry(e, {});
    setPhonePanel({});
    for (int i = 0; i < InputCount; ++i) {
        InputRecord record;
        record.SMSText = "Input" + QByteArray::number(i + 1);
        setInputRecord(i, record);
        setInputState(i, {});
    }
    for (int o = 0; o < OutputCount; ++o) {
        setOutputRecord(o, {});
        setOutputState(o, {});
    }
    DefaultNames(phrases);
    SetDefaultPhrases(phrases);
    SetDefaultZoneVoiceIndexes();
    m_alarmSettings.clear();
    emit alarmSettingsChanged();
}

void ConfigModel::applyFactoryDefaults(const QByteArray& factoryAccessPin)
{
    for (const ConfigItemInfo& row : ConfigItems::all()) {
        if (row.keptWhenLocked && m_settingsLocked)
            continue;
        const bool alarmControl = row.item >= I::AlarmReportZoneNames && row.item <= I::AlarmEveryEvent;
        if (alarmControl && m_firmwareVersion <= 4002)
            continue;
        if (row.item == I::AccessPin)
            setText(I::AccessPin, factoryAccessPin);
        else if (row.factory.isValid())
            setValue(row.item, row.factory);
    }
}

// --- Contact ID descriptions ---

void ConfigModel::setCidDescriptions(const QList<CidDescription>& descriptions)
{
    m_cid = descriptions;
    emit cidDescriptionsChanged();
}

// --- Phone numbers ---

const PhoneEntry& ConfigModel::phoneEntry(int entry) const
{
    static const PhoneEntry none;
    return inRange(entry, PhoneEntryCount) ? m_phones[entry] : none;
}

void ConfigModel::setPhoneEntry(int entry, const PhoneEntry& value)
{
    if (!inRange(entry, PhoneEntryCount) || m_phones[entry] == value)
        return;
    m_phones[entry] = value;
    emit phoneEntryChanged(entry);
}

void ConfigModel::setPhonePanel(const UserFlags& flags)
{
    if (m_phonePanel == flags)
        return;
    m_phonePanel = flags;
    emit phonePanelChanged();
}

bool ConfigModel::StorePhonePanel(int entry)
{
    if (!inRange(entry, UserNumberCount))
        return false;
    PhoneEntry e = m_phones[entry];
    if (e.Number.isEmpty()) {
        e.CR = 0;
        e.AddCR = 0;
    } else {
        const RecordCodecs::UserCr cr = RecordCodecs::encodeUserFlags(m_phonePanel);
        e.CR = cr.cr;
        e.AddCR = cr.addCr;
    }
    setPhoneEntry(entry, e);
    return true;
}

void ConfigModel::ShowPhoneEntry(int entry)
{
    if (!inRange(entry, UserNumberCount))
        return;
    setPhonePanel(RecordCodecs::decodeUserFlags(m_phones[entry].CR, m_phones[entry].AddCR));
}

PgmOutputs ConfigModel::pgmOutputs(int pgmIndex) const
{
    return RecordCodecs::decodePgmOutputs(phoneEntry(UserNumberCount + pgmIndex).CR);
}

// --- Inputs ---

const InputRecord& ConfigModel::inputRecord(int input) const
{
    static const InputRecord none;
    return inRange(input, InputCount) ? m_inputRecords[input] : none;
}

void ConfigModel::setInputRecord(int input, const InputRecord& record)
{
    if (!inRange(input, InputCount) || m_inputRecords[input] == record)
        return;
    m_inputRecords[input] = record;
    emit inputChanged(input);
}

const InputState& ConfigModel::inputState(int input) const
{
    static const InputState none;
    return inRange(input, InputCount) ? m_inputStates[input] : none;
}

void ConfigModel::setInputState(int input, const InputState& state)
{
    if (!inRange(input, InputCount) || m_inputStates[input] == state)
        return;
    m_inputStates[input] = state;
    emit inputChanged(input);
}

InputRecord ConfigModel::EncodeInput(int input) const
{
    InputRecord r = inputRecord(input);
    const InputState& s = inputState(input);
    r.CR = RecordCodecs::encodeInputCr(s.flags);
    r.Violations = quint8(s.violations);
    r.Sensivity = quint8(s.sensitivityMs / 100);
    r.NoSenseInterval = quint16(std::clamp(s.noReactionSeconds, 0, 65535));
    if (inRange(s.eventIndex, int(m_cid.size()))) {
        const CidDescription& d = m_cid.at(s.eventIndex);
        r.CID =
            CidBlock::encode(d.Qualifier, d.Digit2, d.Digit3, d.Digit4, s.elements[0].number(), s.elements[1].number());
    } else if (s.eventIndex == int(m_cid.size()) && alarmSystemMode()) {
        r.CID = CidBlock::encodeCustom(s.customRestore, s.customEventCode, s.customGroup, s.customZone);
    } else if (r.CID.size() < CidBlock::Size) {
        // No event chosen: the stored block is kept; a missing one is sent as zeros.
        r.CID = QByteArray(CidBlock::Size, '\0');
    }
    return r;
}

void ConfigModel::resetSlots(InputState& s, int input, const CidDescription& d) const
{
    const QByteArray categories[2] = {d.GroupCategory, d.ItemCategory};
    for (int k = 0; k < 2; ++k) {
        ElementSlot slot;
        for (const ElementKind& kind : ElementKinds) {
            if (categories[k] != kind.category)
                continue;
            slot.inUse = true;
            slot.list = kind.list;
            slot.offset = kind.offset;
            slot.choices = alarmSystemMode() ? kind.alarmSystemChoices : kind.choices;
            // A zone slot starts at the zone of the input's own number.
            slot.row = kind.list == NameList::Zones ? input : 0;
        }
        s.elements[k] = slot;
    }
}

void ConfigModel::selectInputEvent(int input, int eventIndex)
{
    if (!inRange(input, InputCount))
        return;
    InputState s = m_inputStates[input];
    s.eventIndex = eventIndex;
    if (inRange(eventIndex, int(m_cid.size()))) {
        const CidDescription& d = m_cid.at(eventIndex);
        if (!d.Flag1)
            s.flags.restore = false;
        s.flags.is24Hour = d.Flag2;
        resetSlots(s, input, d);
    } else if (eventIndex == int(m_cid.size()) && alarmSystemMode()) {
        if (const auto e = CidBlock::decode(m_inputRecords[input].CID)) {
            s.customRestore = e->restore();
            s.customEventCode = e->eventDigits();
            s.customGroup = e->group;
            s.customZone = e->zone;
        }
    }
    setInputState(input, s);
}

void ConfigModel::ShowInput(int input)
{
    if (!inRange(input, InputCount))
        return;
    const InputRecord& r = m_inputRecords[input];
    InputState s = m_inputStates[input];
    s.flags = RecordCodecs::decodeInputCr(r.CR);
    s.sensitivityMs = std::clamp(r.Sensivity * 100, MinSensitivityMs, MaxSensitivityMs);
    s.violations = r.Violations;
    s.noReactionSeconds = r.NoSenseInterval;
    if (const auto e = CidBlock::decode(r.CID)) {
        const qsizetype match = [&] {
            for (qsizetype i = 0; i < m_cid.size(); ++i) {
                if (m_cid.at(i).Code == e->code)
                    return i;
            }
            return qsizetype(-1);
        }();
        if (match >= 0) {
            s.eventIndex = int(match);
            resetSlots(s, input, m_cid.at(match));
            const int numbers[2] = {e->group, e->zone};
            for (int k = 0; k < 2; ++k) {
                ElementSlot& slot = s.elements[k];
                const int row = numbers[k] - slot.offset;
                if (slot.inUse && row >= 0 && row < slot.choices)
                    slot.row = row;
            }
        } else {
            // The custom event item exists only in the Alarm System mode.
            s.eventIndex = alarmSystemMode() ? int(m_cid.size()) : -1;
            s.customRestore = e->restore();
            s.customEventCode = e->eventDigits();
            s.customGroup = e->group;
            s.customZone = e->zone;
        }
    }
    setInputState(input, s);
}

// --- Outputs ---

const OutputRecord& ConfigModel::outputRecord(int output) const
{
    static const OutputRecord none;
    return inRange(output, OutputCount) ? m_outputRecords[output] : none;
}

void ConfigModel::setOutputRecord(int output, const OutputRecord& record)
{
    if (!inRange(output, OutputCount) || m_outputRecords[output] == record)
        return;
    m_outputRecords[output] = record;
    emit outputChanged(output);
}

void ConfigModel::storeOutputSetting(int output, quint8 cr, quint16 moduleImpLength)
{
    setOutputRecord(output, {cr, quint16(ValueCodecs::impulseLengthFromModule(moduleImpLength, cr & 7))});
}

const OutputState& ConfigModel::outputState(int output) const
{
    static const OutputState none;
    return inRange(output, OutputCount) ? m_outputStates[output] : none;
}

void ConfigModel::setOutputState(int output, const OutputState& state)
{
    if (!inRange(output, OutputCount) || m_outputStates[output] == state)
        return;
    m_outputStates[output] = state;
    emit outputChanged(output);
}

OutputRecord ConfigModel::EncodeOutput(int output) const
{
    const OutputState& s = outputState(output);
    return {RecordCodecs::encodeOutputCr(s.flags),
            quint16(ValueCodecs::impulseLengthToModule(s.durationSeconds, s.flags.mode))};
}

QList<int> ConfigModel::offeredOutputModes() const
{
    return alarmSystemMode() ? QList<int>{0, 4, 5} : QList<int>{0, 1, 2, 3};
}

void ConfigModel::ShowOutput(int output)
{
    if (!inRange(output, OutputCount))
        return;
    const OutputRecord& r = m_outputRecords[output];
    OutputState s = m_outputStates[output];
    const OutputFlags f = RecordCodecs::decodeOutputCr(r.CR);
    if (offeredOutputModes().contains(f.mode))
        s.flags.mode = f.mode;
    s.flags.pulse = f.pulse;
    s.flags.sirenConfirmation = f.sirenConfirmation;
    s.flags.inversion = f.inversion;
    // The duration picker keeps 1 second to the mode's maximum.
    const int maximum = s.flags.mode == 5 ? MaxArmStatusDuration : MaxDuration;
    s.durationSeconds = std::clamp(int(r.ImpLength), 1, maximum);
    setOutputState(output, s);
}

// --- Item names ---

QByteArray ConfigModel::name(NameList list, int slot) const
{
    if (!validList(list) || !inRange(slot, NameSlots))
        return {};
    return m_names[listIndex(list)][slot];
}

void ConfigModel::setName(NameList list, int slot, const QByteArray& value)
{
    if (!validList(list) || !inRange(slot, NameSlots) || m_names[listIndex(list)][slot] == value)
        return;
    m_names[listIndex(list)][slot] = value;
    emit nameChanged(list, slot);
}

QByteArray ConfigModel::defaultName(NameList list, int slot, const PhraseSource& phrases)
{
    for (const NameListInfo& info : NameLists) {
        if (info.list == list)
            return (phrases ? phrases(info.phrase) : QByteArray()) + QByteArray::number(slot + info.firstNumber);
    }
    return {};
}

void ConfigModel::DefaultNames(const PhraseSource& phrases)
{
    for (const NameListInfo& info : NameLists) {
        for (int slot = 0; slot < NameSlots; ++slot)
            setName(info.list, slot, defaultName(info.list, slot, phrases));
    }
}

// --- SMS phrases ---

QByteArray ConfigModel::smsPhrase(int index) const
{
    return inRange(index, SmsPhraseCount) ? m_smsPhrases[index] : QByteArray();
}

void ConfigModel::setSmsPhrase(int index, const QByteArray& value)
{
    if (!inRange(index, SmsPhraseCount) || m_smsPhrases[index] == value)
        return;
    m_smsPhrases[index] = value;
    emit smsPhraseChanged(index);
}

void ConfigModel::SetDefaultPhrases(const PhraseSource& phrases)
{
    const auto phrase = [&](int n) { return phrases ? phrases(n) : QByteArray(); };
    for (int n = 0; n < SmsPhraseCount; ++n)
        setSmsPhrase(n, phrase(n < 15 ? n + 1 : n + 128));
    setText(I::AdditionalSms0, phrase(16));
    setText(I::AdditionalSms1, phrase(17));
}

// --- Help text ---

void ConfigModel::applyHelpTextPiece(int index, const QByteArray& piece)
{
    QByteArray clean = piece;
    for (char& c : clean) {
        if (quint8(c) < 32 || quint8(c) == 255)
            c = '.';
    }
    QByteArray help = index == 0 ? QByteArray() : text(I::HelpText);
    if (index == 2) {
        help += clean.left(46);
        while (help.endsWith(' '))
            help.chop(1);
    } else {
        help += clean;
    }
    setText(I::HelpText, help);
}

QList<QByteArray> ConfigModel::helpTextPieces() const
{
    const QByteArray help = text(I::HelpText);
    return {help.mid(0, 47), help.mid(47, 47), help.mid(94, 46)};
}

// --- Zone voice indexes ---

const ZoneVoiceIndexes& ConfigModel::zoneVoiceIndexes(int zone) const
{
    static const ZoneVoiceIndexes none{};
    return inRange(zone, ZoneCount) ? m_zoneVoice[zone] : none;
}

void ConfigModel::setZoneVoiceIndex(int zone, int slot, int voiceNumber)
{
    if (!inRange(zone, ZoneCount) || !inRange(slot, VoiceSlotsPerZone) || m_zoneVoice[zone][slot] == voiceNumber)
        return;
    m_zoneVoice[zone][slot] = voiceNumber;
    emit zoneVoiceChanged(zone);
}

QByteArray ConfigModel::GetZoneVoiceData(int zone) const
{
    return ZoneVoiceBlock::encode({zone, zoneVoiceIndexes(zone)});
}

bool ConfigModel::ApplyZoneVoiceBlock(const QByteArray& block)
{
    const auto data = ZoneVoiceBlock::decode(block);
    if (!data || !inRange(data->zone, ZoneCount))
        return false;
    if (m_zoneVoice[data->zone] != data->indexes) {
        m_zoneVoice[data->zone] = data->indexes;
        emit zoneVoiceChanged(data->zone);
    }
    return true;
}

void ConfigModel::SetDefaultZoneVoiceIndexes()
{
    for (int zone = 0; zone < ZoneCount; ++zone)
        ApplyZoneVoiceBlock(ZoneVoiceBlock::encode({zone, {}}));
}

// --- Alarm settings ---

AlarmControls ConfigModel::alarmControls() const
{
    AlarmControls c;
    c.reportZoneNames = flag(I::AlarmReportZoneNames);
    c.saveEventLog = flag(I::AlarmSaveEventLog);
    c.reportUserNames = flag(I::AlarmReportUserNames);
    c.eventLogPeriod = number(I::AlarmEventLogPeriod);
    c.motionDetectionPeriod = number(I::AlarmMotionDetectionPeriod);
    c.everyEvent = flag(I::AlarmEveryEvent);
    return c;
}

void ConfigModel::setAlarmControls(const AlarmControls& c)
{
    setFlag(I::AlarmReportZoneNames, c.reportZoneNames);
    setFlag(I::AlarmSaveEventLog, c.saveEventLog);
    setFlag(I::AlarmReportUserNames, c.reportUserNames);
    setNumber(I::AlarmEventLogPeriod, c.eventLogPeriod);
    setNumber(I::AlarmMotionDetectionPeriod, c.motionDetectionPeriod);
    setFlag(I::AlarmEveryEvent, c.everyEvent);
}

void ConfigModel::ApplyAlarmSettings(const QByteArray& block)
{
    m_alarmSettings = block;
    if (const auto controls = AlarmSettingsBlock::read(block))
        setAlarmControls(*controls);
    emit alarmSettingsChanged();
}

QByteArray ConfigModel::AlarmSettingsForSend()
{
    m_alarmSettings = AlarmSettingsBlock::forSend(m_alarmSettings, alarmControls());
    return m_alarmSettings;
}

// --- Flag words ---

TcpcrFields ConfigModel::tcpcrFields() const
{
    TcpcrFields f;
    f.channel1Used = number(I::Channel1Used);
    f.channel1Protocol = number(I::Channel1Protocol);
    f.channel1Transport = number(I::Channel1Transport);
    f.channel1Encryption = flag(I::Channel1Encryption);
    f.channel1PutSameToPstn = flag(I::Channel1PutSameToPstn);
    f.channel2Mode = number(I::Channel2Mode);
    f.channel2Protocol = number(I::Channel2Protocol);
    f.channel2Transport = number(I::Channel2Transport);
    f.channel2Encryption = flag(I::Channel2Encryption);
    f.channel2PutSameToPstn = flag(I::Channel2PutSameToPstn);
    return f;
}

quint32 ConfigModel::encodeTcpcr() const
{
    return FlagWords::encodeTcpcr(tcpcrFields(), m_pstnOptionVisible, m_firmwareVersion);
}

void ConfigModel::applyTcpcr(quint32 word, bool applyEncryptionBits)
{
    const TcpcrFields f = FlagWords::decodeTcpcr(word, protocolCount());
    setNumber(I::Channel1Used, f.channel1Used);
    setNumber(I::Channel1Protocol, f.channel1Protocol);
    setNumber(I::Channel1Transport, f.channel1Transport);
    setNumber(I::Channel2Mode, f.channel2Mode);
    setNumber(I::Channel2Protocol, f.channel2Protocol);
    setNumber(I::Channel2Transport, f.channel2Transport);
    if (m_pstnOptionVisible) {
        setFlag(I::Channel1PutSameToPstn, f.channel1PutSameToPstn);
        setFlag(I::Channel2PutSameToPstn, f.channel2PutSameToPstn);
    }
    if (applyEncryptionBits) {
        setFlag(I::Channel1Encryption, f.channel1Encryption);
        setFlag(I::Channel2Encryption, f.channel2Encryption);
    }
}

Qel2crFields ConfigModel::qel2crFields() const
{
    Qel2crFields f;
    f.usbPasswordOn = flag(I::UsbPasswordOn);
    f.heartbeatCheck = flag(I::HeartbeatCheck);
    f.modemRestartPeriod = number(I::ModemRestartPeriod);
    f.simPinOn = flag(I::SimPinOn);
    f.simPinWrong = flag(I::SimPinWrong);
    f.heartbeatPeriod = number(I::HeartbeatPeriod);
    f.tcpStatistics = flag(I::TcpStatistics);
    f.protectGprsSettings = flag(I::ProtectGprsSettings);
    f.workMode = number(I::WorkMode);
    return f;
}

quint32 ConfigModel::encodeQel2cr() const
{
    return FlagWords::encodeQel2cr(qel2crFields());
}

void ConfigModel::applyTemplateQel2cr(quint32 word)
{
    const Qel2crFields f = FlagWords::decodeQel2cr(word);
    setFlag(I::UsbPasswordOn, f.usbPasswordOn);
    setFlag(I::HeartbeatCheck, f.heartbeatCheck);
    setNumber(I::HeartbeatPeriod, f.heartbeatPeriod);
    setNumber(I::ModemRestartPeriod, f.modemRestartPeriod);
    setFlag(I::TcpStatistics, f.tcpStatistics);
}

void ConfigModel::applyQel2cr(quint32 word)
{
    applyTemplateQel2cr(word);
    const Qel2crFields f = FlagWords::decodeQel2cr(word);
    setFlag(I::SimPinOn, f.simPinOn);
    setFlag(I::ProtectGprsSettings, f.protectGprsSettings);
    setFlag(I::SimPinWrong, f.simPinWrong);
    setNumber(I::WorkMode, f.workMode);
}

quint32 ConfigModel::encodeSmsPstn() const
{
    SmsPstnFields f;
    f.shortCallDuration = number(I::ShortCallDuration);
    f.periodicSmsTestInterval = number(I::PeriodicSmsTestInterval);
    f.answerOnlyRegistered = flag(I::AnswerOnlyRegistered);
    f.limitedTroubleSms = flag(I::LimitedTroubleSms);
    return FlagWords::encodeSmsPstn(f);
}

void ConfigModel::applySmsPstn(quint32 word, bool includeLimitedTrouble)
{
    const SmsPstnFields f = FlagWords::decodeSmsPstn(word);
    setNumber(I::ShortCallDuration, f.shortCallDuration);
    setNumber(I::PeriodicSmsTestInterval, f.periodicSmsTestInterval);
    setFlag(I::AnswerOnlyRegistered, f.answerOnlyRegistered);
    if (includeLimitedTrouble)
        setFlag(I::LimitedTroubleSms, f.limitedTroubleSms);
}

// --- Composite values ---

QByteArray ConfigModel::connectionString(int channel) const
{
    return channel == 1 ? ValueCodecs::joinConnectionString(text(I::Channel1Address), text(I::Channel1Port))
                        : ValueCodecs::joinConnectionString(text(I::Channel2Address), text(I::Channel2Port));
}

void ConfigModel::applyConnectionString(int channel, const AddressAndPort& parts)
{
    setText(channel == 1 ? I::Channel1Address : I::Channel2Address, parts.address);
    setText(channel == 1 ? I::Channel1Port : I::Channel2Port, parts.port);
}

Encoded<quint32> ConfigModel::encodeAccessPin() const
{
    return ValueCodecs::encodeAccessPin(text(I::AccessPin));
}

void ConfigModel::applyAccessPin(quint32 word)
{
    setText(I::AccessPin, ValueCodecs::decodeAccessPin(word));
}

quint16 ConfigModel::encodeHeartbeatEventId() const
{
    return ValueCodecs::encodeHeartbeatEventId({flag(I::HeartbeatEventIdOn), text(I::HeartbeatEventId)});
}

void ConfigModel::applyHeartbeatEventId(quint16 word)
{
    const HeartbeatEventId id = ValueCodecs::decodeHeartbeatEventId(word);
    setFlag(I::HeartbeatEventIdOn, id.on);
    setText(I::HeartbeatEventId, id.id);
}

Encoded<QByteArray> ConfigModel::encodeEncryptionKey(int channel) const
{
    return ValueCodecs::encodeEncryptionKey(text(ConfigItem(KeyChannelItems[channel == 1 ? 0 : 1])));
}

void ConfigModel::applyEncryptionKey(int channel, const QByteArray& key)
{
    setText(ConfigItem(KeyChannelItems[channel == 1 ? 0 : 1]), ValueCodecs::decodeEncryptionKey(key));
}

quint16 ConfigModel::encodeKissOff() const
{
    return ValueCodecs::encodeKissOff(real(I::KissOff));
}

void ConfigModel::applyKissOff(quint16 word)
{
    setReal(I::KissOff, ValueCodecs::decodeKissOff(word));
}

} // namespace qel::config
