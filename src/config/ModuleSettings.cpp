#include "ModuleSettings.h"

#include "CidBlock.h"
#include "CompositeValues.h"
#include "ConfigModel.h"
#include "FlagWordMapping.h"
#include "FlagWords.h"
#include "InputEditing.h"
#include "OutputEditing.h"
#include "QelVersion.h"
#include "TextValues.h"
#include "ValueCodecs.h"

#include <array>

namespace qel::config::ModuleSettings {

namespace {

using I = ConfigItem;
using G = SettingGroup;
using C = protocol::Cmd;
using protocol::Feature;
using S = TemplateSource;

constexpr std::optional<Feature> Always;

QByteArray num(qint64 v)
{
    return QByteArray::number(v);
}

QByteArray flag(const S& s, ConfigItem item)
{
    return TextValues::formatBoolean(s.model.flag(item));
}

// The Alarm System mode is written as "communicator".
QByteArray workModeWord(int mode)
{
    switch (mode) {
    case AdvancedCommunicator:
        return "advanced";
    case Magellan:
        return "paradox";
    default:
        return "communicator";
    }
}

const PhoneEntry& user(const S& s, int n)
{
    return s.model.phoneEntry(n);
}

const PhoneEntry& pgmNumber(const S& s, int n)
{
    return s.model.phoneEntry(ConfigModel::UserNumberCount + n);
}

InputRecord input(const S& s, int n)
{
    return InputEditing::EncodeInput(s.model, n);
}

OutputRecord output(const S& s, int n)
{
    return OutputEditing::EncodeOutput(s.model, n);
}

QByteArray cidFields(const QByteArray& cid)
{
    QByteArray out;
    for (char b : cid.left(CidBlock::Size))
        out += num(quint8(b)) + '\t';
    return out;
}

template <ConfigItem item> QByteArray text(const S& s, int)
{
    return s.model.text(item);
}

template <ConfigItem item> QByteArray boolean(const S& s, int)
{
    return flag(s, item);
}

template <NameList list> QByteArray name(const S& s, int n)
{
    return s.model.name(list, n);
}

constexpr int Users = ConfigModel::UserNumberCount;
constexpr int Inputs = ConfigModel::InputCount;
constexpr int Outputs = ConfigModel::OutputCount;
constexpr int Pgms = ConfigModel::PgmNumberCount;
constexpr int Names = ConfigModel::NameSlots;
constexpr int ShortNameLists = 16;
constexpr int Partitions = 8;
constexpr int NameListZones = int(NameList::Zones);
constexpr int NameListUsers = int(NameList::Users);
constexpr int NameListModules = int(NameList::Modules);
constexpr int NameListPgms = int(NameList::Pgms);
constexpr int NameListPartitions = int(NameList::Partitions);

// clang-format off
const ModuleSetting Rows[] = {
    // key, group, count, command, address, readable name, secret, item, since, value
    {"Language", G::None, 0, C::EndExchange, NotSent, "language", false, I::Count, Always,
     [](const S& s, int) { return s.languageName; }},
    {"Loader_Version", G::None, 0, C::EndExchange, NotSent, "loader version", false, I::Count, Always,
     [](const S&, int) { return QByteArray(QEL_LOADER_VERSION); }},
    {"ConnectionString1", G::None, 0, C::SetConnectionString, ByNumber, "channel 1 address", false, I::Count, Always,
     [](const S& s, int) { return CompositeValues::connectionString(s.model, Channel::First); }},
    {"ConnectionString2", G::None, 0, C::SetConnectionString2, ByNumber, "channel 2 address", false, I::Count, Always,
     [](const S& s, int) { return CompositeValues::connectionString(s.model, Channel::Second); }},
    {"APN", G::None, 0, C::SetAPN, ByNumber, "APN", false, I::Apn, Always, text<I::Apn>},
    {"UserName", G::None, 0, C::SetUserName, ByNumber, "APN user name", false, I::ApnUserName, Always,
     text<I::ApnUserName>},
    // A locked module's APN password stays in the module.
    {"Password", G::None, 0, C::SetPassword, ByNumber, "APN password", true, I::ApnPassword, Always,
     [](const S& s, int) { return s.model.context().settingsLocked() ? QByteArray() : s.model.text(I::ApnPassword); }},
    {"USBPass", G::None, 0, C::SetUSBPassword, ByNumber, "USB password", true, I::UsbPassword, Always,
     text<I::UsbPassword>},
    // Reserve account 1 is channel 2's (wire index 1), 2 is channel 1's.
    {"ReserveAccount1", G::None, 0, C::SetReserveAccount, 1, "channel 2 account", false, I::Channel2Account, Always,
     text<I::Channel2Account>},
    {"ReserveAccount2", G::None, 0, C::SetReserveAccount, 0, "channel 1 account", false, I::Channel1Account, Always,
     text<I::Channel1Account>},
    {"OwnerName", G::None, 0, C::SetQELOwnerName, ByNumber, "owner name", false, I::OwnerName, Always,
     text<I::OwnerName>},
    {"AccessPIN", G::None, 0, C::SetAccessPIN, ByNumber, "access PIN", true, I::AccessPin, Always,
     text<I::AccessPin>},
    {"CR", G::None, 0, C::SetTCPCR, ByNumber, "channel flags", false, I::Count, Always,
     [](const S& s, int) { return num(FlagWordMapping::encodeTcpcr(s.model)); }},
    {"QEL2CR", G::None, 0, C::SetQEL2CR, ByNumber, "module flags", false, I::Count, Always,
     [](const S& s, int) { return num(FlagWordMapping::encodeQel2cr(s.model) & FlagWords::Qel2crTemplateMask); }},
    {"EncryptionKey1", G::None, 0, C::SetAES128Key, 0, "channel 1 encryption key", true, I::Channel1Key,
     Feature::EncryptionReadBack, text<I::Channel1Key>},
    {"EncryptionKey2", G::None, 0, C::SetAES128Key, 1, "channel 2 encryption key", true, I::Channel2Key,
     Feature::EncryptionReadBack, text<I::Channel2Key>},
    {"PnCR", G::Users, Users, C::SetPhoneNumber, ByNumber, "user %1 flags", false, I::Count, Always,
     [](const S& s, int n) { return num(user(s, n).CR); }},
    {"PnAddCR", G::Users, Users, C::SetPhoneNumberAdditionalCR, ByNumber, "user %1 additional flags", false,
     I::Count, Always, [](const S& s, int n) { return num(user(s, n).AddCR); }},
    {"PhoneNr", G::Users, Users, C::SetPhoneNumber, ByNumber, "user %1 number", false, I::Count, Always,
     [](const S& s, int n) { return user(s, n).Number; }},
    {"SMSPSTNCR", G::None, 0, C::SetSMSPSTNCR, ByNumber, "SMS and PSTN flags", false, I::Count, Always,
     [](const S& s, int) { return num(FlagWordMapping::encodeSmsPstn(s.model) & FlagWords::SmsPstnTemplateMask); }},
    {"InputSettingsCR", G::Inputs, Inputs, C::SetInputSetting, ByNumber, "input %1 flags", false, I::Count, Always,
     [](const S& s, int n) { return num(input(s, n).CR); }},
    {"Sensivity", G::Inputs, Inputs, C::SetInputSetting, ByNumber, "input %1 sensitivity", false, I::Count, Always,
     [](const S& s, int n) { return num(input(s, n).Sensivity); }},
    {"Violations", G::Inputs, Inputs, C::SetInputSetting, ByNumber, "input %1 violations", false, I::Count, Always,
     [](const S& s, int n) { return num(input(s, n).Violations); }},
    {"NoSenseInterval", G::Inputs, Inputs, C::SetInputSetting, ByNumber, "input %1 no-sense interval", false,
     I::Count, Always, [](const S& s, int n) { return num(input(s, n).NoSenseInterval); }},
    {"CID", G::Inputs, Inputs, C::SetInputSetting, ByNumber, "input %1 CID event", false, I::Count, Always,
     [](const S& s, int n) { return cidFields(input(s, n).CID); }},
    {"InputSMSPhrase", G::Inputs, Inputs, C::SetInputSMSText, ByNumber, "input %1 SMS text", false, I::Count, Always,
     [](const S& s, int n) { return input(s, n).SMSText; }},
    {"OutputSettingsCR", G::Outputs, Outputs, C::SetOutputSetting, ByNumber, "output %1 flags", false, I::Count,
     Always, [](const S& s, int n) { return num(output(s, n).CR); }},
    {"ImpLength", G::Outputs, Outputs, C::SetOutputSetting, ByNumber, "output %1 pulse length", false, I::Count,
     Always, [](const S& s, int n) { return num(output(s, n).ImpLength); }},
    {"AdditionalSMS0", G::None, 0, C::SetAdditionalSMSText, 0, "additional SMS text 1", false, I::AdditionalSms0,
     Always, text<I::AdditionalSms0>},
    {"AdditionalSMS1", G::None, 0, C::SetAdditionalSMSText, 1, "additional SMS text 2", false, I::AdditionalSms1,
     Always, text<I::AdditionalSms1>},
    // Entries 10 and up of the phone list; the module takes the first 32, the template keeps all.
    {"PGMPnCR", G::PgmNumbers, Pgms, C::SetPGMPhoneNumber, ByNumber, "output-control number %1 flags", false,
     I::Count, Always, [](const S& s, int n) { return num(pgmNumber(s, n).CR); }},
    {"PGMPhonenumber", G::PgmNumbers, Pgms, C::SetPGMPhoneNumber, ByNumber, "output-control number %1", false,
     I::Count, Always, [](const S& s, int n) { return pgmNumber(s, n).Number; }},
    {"Zone", G::Names, Names, C::SetItemName, NameListZones, "zone %1 name", false, I::Count, Always,
     name<NameList::Zones>},
    {"User", G::Names, Names, C::SetItemName, NameListUsers, "user %1 name", false, I::Count, Always,
     name<NameList::Users>},
    {"Module", G::Names, ShortNameLists, C::SetItemName, NameListModules, "module %1 name", false, I::Count, Always,
     name<NameList::Modules>},
    {"Pgm", G::Names, ShortNameLists, C::SetItemName, NameListPgms, "output-control %1 name", false, I::Count, Always,
     name<NameList::Pgms>},
    {"Partition", G::Names, Partitions, C::SetItemName, NameListPartitions, "partition %1 name", false, I::Count,
     Always, name<NameList::Partitions>},
    {"SMSPhrase", G::SmsPhrases, ConfigModel::SmsPhraseCount, C::SetSMSPhrase, ByNumber, "SMS phrase %1", false,
     I::Count, Always, [](const S& s, int n) { return s.model.smsPhrase(n); }},
    {"Help_Text", G::None, 0, C::SetHelpText, EveryReport, "help text", false, I::HelpText, Always,
     text<I::HelpText>},
    {"HeartBeat_Event_ID_CB", G::None, 0, C::SetHeartBeatEventId, ByNumber, "heartbeat event on", false,
     I::HeartbeatEventIdOn, Always, boolean<I::HeartbeatEventIdOn>},
    {"HeartBeat_Event_ID", G::None, 0, C::SetHeartBeatEventId, ByNumber, "heartbeat event", false,
     I::HeartbeatEventId, Always, text<I::HeartbeatEventId>},
    {"WorkMode", G::None, 0, C::SetQEL2CR, ByNumber, "work mode", false, I::WorkMode, Always,
     [](const S& s, int) { return workModeWord(s.model.number(I::WorkMode)); }},
    {"SIM_PIN_CB", G::None, 0, C::SetQEL2CR, ByNumber, "use SIM PIN", false, I::SimPinOn, Always,
     boolean<I::SimPinOn>},
    {"SIM_PIN", G::None, 0, C::SetSIMpin, ByNumber, "SIM PIN", true, I::SimPin, Always, text<I::SimPin>},
    {"Limited_Trouble_SMS", G::None, 0, C::SetSMSPSTNCR, ByNumber, "limited trouble SMS", false,
     I::LimitedTroubleSms, Always, boolean<I::LimitedTroubleSms>},
    {"KISS_OFF", G::None, 0, C::SetPSTNKissOff, ByNumber, "kiss-off time", false, I::KissOff, Always,
     [](const S& s, int) { return ValueCodecs::formatKissOff(s.model.real(I::KissOff), s.decimalSeparator); }},
    // Each block carries its zone in its first byte, which is the report's address.
    {"ZoneVoiceData", G::ZoneVoices, ZoneCount, C::SetZoneVoiceIndex, ByNumber, "zone %1 voice phrases", false,
     I::Count, Always, [](const S& s, int n) { return s.model.GetZoneVoiceData(n).toHex().toUpper(); }},
    {"AS_every_event", G::None, 0, C::SetAlarmSettings, ByNumber, "alarm on every event", false, I::AlarmEveryEvent,
     Always, boolean<I::AlarmEveryEvent>},
    {"AS_event_log", G::None, 0, C::SetAlarmSettings, ByNumber, "alarm event log period", false,
     I::AlarmEventLogPeriod, Always, [](const S& s, int) { return num(s.model.number(I::AlarmEventLogPeriod)); }},
    {"AS_motion_detection", G::None, 0, C::SetAlarmSettings, ByNumber, "alarm motion detection period", false,
     I::AlarmMotionDetectionPeriod, Always,
     [](const S& s, int) { return num(s.model.number(I::AlarmMotionDetectionPeriod)); }},
    {"AS_report_user_names", G::None, 0, C::SetAlarmSettings, ByNumber, "alarm reports user names", false,
     I::AlarmReportUserNames, Always, boolean<I::AlarmReportUserNames>},
    {"AS_report_zone_names", G::None, 0, C::SetAlarmSettings, ByNumber, "alarm reports zone names", false,
     I::AlarmReportZoneNames, Always, boolean<I::AlarmReportZoneNames>},
    {"AS_save_event_log", G::None, 0, C::SetAlarmSettings, ByNumber, "alarm saves the event log", false,
     I::AlarmSaveEventLog, Always, boolean<I::AlarmSaveEventLog>},
};
// clang-format on

bool present(const ModuleSetting& row, const ConfigModel& model)
{
    return !row.since || protocol::hasFeature(model.context().firmwareVersion(), *row.since);
}

// A value must stay on its line: a line break inside a text would split it into a bogus key.
QByteArray oneLine(QByteArray text)
{
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

} // namespace

std::span<const ModuleSetting> all()
{
    return Rows;
}

std::optional<KeyMatch> find(const QByteArray& key)
{
    for (const ModuleSetting& row : Rows) {
        const QByteArray stem(row.key);
        if (!row.numbered()) {
            if (key == stem)
                return KeyMatch{&row, 0};
            continue;
        }
        if (!key.startsWith(stem) || key.size() == stem.size())
            continue;
        bool digits = false;
        const QByteArray tail = key.mid(stem.size());
        const int n = tail.toInt(&digits);
        if (digits && tail == QByteArray::number(n))
            return KeyMatch{&row, n};
    }
    return std::nullopt;
}

QString readableName(const QByteArray& key)
{
    const std::optional<KeyMatch> match = find(key);
    if (!match)
        return QString::fromLatin1(key);
    const QString name = QString::fromLatin1(match->setting->name);
    return match->setting->numbered() ? name.arg(match->number + 1) : name;
}

bool isSecret(const QByteArray& key)
{
    const QByteArray lower = key.toLower();
    for (const ModuleSetting& row : Rows) {
        if (row.secret && lower == QByteArray(row.key).toLower())
            return true;
    }
    return false;
}

bool fileOnly(const QByteArray& key)
{
    const std::optional<KeyMatch> match = find(key);
    return match && !match->setting->sent();
}

void forEachLine(const std::function<void(const ModuleSetting&, int)>& f)
{
    const std::span<const ModuleSetting> rows = all();
    for (auto first = rows.begin(); first != rows.end();) {
        auto end = first + 1;
        int count = first->count;
        while (first->group != G::None && end != rows.end() && end->group == first->group)
            count = std::max(count, (end++)->count);
        for (int n = 0; n < std::max(count, 1); ++n) {
            for (auto row = first; row != end; ++row) {
                if (!row->numbered() || n < row->count)
                    f(*row, n);
            }
        }
        first = end;
    }
}

QList<QByteArray> templateLines(const TemplateSource& source)
{
    QList<QByteArray> lines;
    forEachLine([&](const ModuleSetting& row, int n) {
        if (!present(row, source.model))
            return;
        const QByteArray key = row.numbered() ? row.key + num(n) : QByteArray(row.key);
        lines << key + '=' + oneLine(row.value(source, n));
    });
    return lines;
}

} // namespace qel::config::ModuleSettings
