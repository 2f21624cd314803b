#include "WriteVerification.h"

#include "ConfigRecords.h"
#include "WriteSequences.h"
#include "protocol/Commands.h"

#include <QSet>

#include <optional>

namespace qel::loader {

using protocol::Cmd;

namespace {

// Parameter bytes after the command byte that say which item a report sets.
struct AddressWidth
{
    Cmd cmd;
    int bytes;
};

constexpr AddressWidth AddressWidths[] = {
    {Cmd::SetReserveAccount, 1},    {Cmd::SetPhoneNumber, 1},
    {Cmd::SetSMSPhrase, 1},         {Cmd::SetHelpText, 1},
    {Cmd::SetInputSetting, 1},      {Cmd::SetItemName, 2},
    {Cmd::SetPGMPhoneNumber, 1},    {Cmd::SetOutputSetting, 1},
    {Cmd::SetInputSMSText, 1},      {Cmd::SetSMSBackupPhoneNumber, 1},
    {Cmd::SetAdditionalSMSText, 1}, {Cmd::SetPhoneNumberAdditionalCR, 1},
    {Cmd::SetAES128Key, 1},         {Cmd::SetZoneVoiceIndex, 1},
};

constexpr int NoIndex = -1;
constexpr int EveryPiece = -2; // every report of the command, in order (the help text's pieces)

// A template key (or, numbered, its stem followed by the item's number) and the report that carries it:
// the command, a fixed first address byte, and the key's number as the next one.
struct ItemRow
{
    const char* key;
    bool numbered;
    Cmd cmd;
    int fixedIndex;
    const char* name; // %1: the item's number counted from 1
};

constexpr int Zones = int(config::NameList::Zones);
constexpr int Users = int(config::NameList::Users);
constexpr int Modules = int(config::NameList::Modules);
constexpr int Pgms = int(config::NameList::Pgms);
constexpr int Partitions = int(config::NameList::Partitions);

constexpr ItemRow Items[] = {
    {"ConnectionString1", false, Cmd::SetConnectionString, NoIndex, "channel 1 address"},
    {"ConnectionString2", false, Cmd::SetConnectionString2, NoIndex, "channel 2 address"},
    {"APN", false, Cmd::SetAPN, NoIndex, "APN"},
    {"UserName", false, Cmd::SetUserName, NoIndex, "APN user name"},
    {"Password", false, Cmd::SetPassword, NoIndex, "APN password"},
    {"USBPass", false, Cmd::SetUSBPassword, NoIndex, "USB password"},
    {"ReserveAccount1", false, Cmd::SetReserveAccount, 1, "channel 2 account"},
    {"ReserveAccount2", false, Cmd::SetReserveAccount, 0, "channel 1 account"},
    {"OwnerName", false, Cmd::SetQELOwnerName, NoIndex, "owner name"},
    {"AccessPIN", false, Cmd::SetAccessPIN, NoIndex, "access PIN"},
    {"CR", false, Cmd::SetTCPCR, NoIndex, "channel flags"},
    {"QEL2CR", false, Cmd::SetQEL2CR, NoIndex, "module flags"},
    {"WorkMode", false, Cmd::SetQEL2CR, NoIndex, "work mode"},
    {"SIM_PIN_CB", false, Cmd::SetQEL2CR, NoIndex, "use SIM PIN"},
    {"SIM_PIN", false, Cmd::SetSIMpin, NoIndex, "SIM PIN"},
    {"EncryptionKey1", false, Cmd::SetAES128Key, 0, "channel 1 encryption key"},
    {"EncryptionKey2", false, Cmd::SetAES128Key, 1, "channel 2 encryption key"},
    {"PnCR", true, Cmd::SetPhoneNumber, NoIndex, "user %1 flags"},
    {"PnAddCR", true, Cmd::SetPhoneNumberAdditionalCR, NoIndex, "user %1 additional flags"},
    {"PhoneNr", true, Cmd::SetPhoneNumber, NoIndex, "user %1 number"},
    {"SMSPSTNCR", false, Cmd::SetSMSPSTNCR, NoIndex, "SMS and PSTN flags"},
    {"Limited_Trouble_SMS", false, Cmd::SetSMSPSTNCR, NoIndex, "limited trouble SMS"},
    {"InputSettingsCR", true, Cmd::SetInputSetting, NoIndex, "input %1 flags"},
    {"Sensivity", true, Cmd::SetInputSetting, NoIndex, "input %1 sensitivity"},
    {"Violations", true, Cmd::SetInputSetting, NoIndex, "input %1 violations"},
    {"NoSenseInterval", true, Cmd::SetInputSetting, NoIndex, "input %1 no-sense interval"},
    {"CID", true, Cmd::SetInputSetting, NoIndex, "input %1 CID event"},
    {"InputSMSPhrase", true, Cmd::SetInputSMSText, NoIndex, "input %1 SMS text"},
    {"OutputSettingsCR", true, Cmd::SetOutputSetting, NoIndex, "output %1 flags"},
    {"ImpLength", true, Cmd::SetOutputSetting, NoIndex, "output %1 pulse length"},
    {"AdditionalSMS0", false, Cmd::SetAdditionalSMSText, 0, "additional SMS text 1"},
    {"AdditionalSMS1", false, Cmd::SetAdditionalSMSText, 1, "additional SMS text 2"},
    {"PGMPnCR", true, Cmd::SetPGMPhoneNumber, NoIndex, "output-control number %1 flags"},
    {"PGMPhonenumber", true, Cmd::SetPGMPhoneNumber, NoIndex, "output-control number %1"},
    {"SMSPhrase", true, Cmd::SetSMSPhrase, NoIndex, "SMS phrase %1"},
    {"Help_Text", false, Cmd::SetHelpText, EveryPiece, "help text"},
    {"HeartBeat_Event_ID_CB", false, Cmd::SetHeartBeatEventId, NoIndex, "heartbeat event on"},
    {"HeartBeat_Event_ID", false, Cmd::SetHeartBeatEventId, NoIndex, "heartbeat event"},
    {"KISS_OFF", false, Cmd::SetPSTNKissOff, NoIndex, "kiss-off time"},
    {"ZoneVoiceData", true, Cmd::SetZoneVoiceIndex, NoIndex, "zone %1 voice phrases"},
    {"AS_every_event", false, Cmd::SetAlarmSettings, NoIndex, "alarm on every event"},
    {"AS_event_log", false, Cmd::SetAlarmSettings, NoIndex, "alarm event log period"},
    {"AS_motion_detection", false, Cmd::SetAlarmSettings, NoIndex, "alarm motion detection period"},
    {"AS_report_user_names", false, Cmd::SetAlarmSettings, NoIndex, "alarm reports user names"},
    {"AS_report_zone_names", false, Cmd::SetAlarmSettings, NoIndex, "alarm reports zone names"},
    {"AS_save_event_log", false, Cmd::SetAlarmSettings, NoIndex, "alarm saves the event log"},
    {"Zone", true, Cmd::SetItemName, Zones, "zone %1 name"},
    {"User", true, Cmd::SetItemName, Users, "user %1 name"},
    {"Module", true, Cmd::SetItemName, Modules, "module %1 name"},
    {"Pgm", true, Cmd::SetItemName, Pgms, "output-control %1 name"},
    {"Partition", true, Cmd::SetItemName, Partitions, "partition %1 name"},
};

const char* const FileOnlyKeys[] = {"Language", "Loader_Version"};

struct Match
{
    const ItemRow* row = nullptr;
    int number = 0;
};

Match findRow(const QByteArray& key)
{
    for (const ItemRow& row : Items) {
        const QByteArray stem(row.key);
        if (!row.numbered) {
            if (key == stem)
                return {&row, 0};
            continue;
        }
        if (!key.startsWith(stem) || key.size() == stem.size())
            continue;
        bool digits = false;
        const int n = key.mid(stem.size()).toInt(&digits);
        if (digits && key.mid(stem.size()) == QByteArray::number(n))
            return {&row, n};
    }
    return {};
}

int addressWidth(quint8 cmd)
{
    for (const AddressWidth& w : AddressWidths) {
        if (quint8(w.cmd) == cmd)
            return w.bytes;
    }
    return 0;
}

QByteArray addressOf(const QByteArray& body)
{
    return body.isEmpty() ? QByteArray() : body.left(1 + addressWidth(quint8(body.at(0))));
}

QByteArray addressFor(const Match& m)
{
    QByteArray address(1, char(m.row->cmd));
    if (m.row->fixedIndex >= 0)
        address += char(m.row->fixedIndex);
    if (m.row->numbered)
        address += char(m.number);
    return address;
}

// The bytes of the report that carries an item (the last one: a sequence may set an item twice), or of all
// the help text's pieces; nullopt when the list has none.
std::optional<QByteArray> carried(const QList<SendStep>& reports, const Match& m)
{
    const QByteArray address = addressFor(m);
    std::optional<QByteArray> found;
    for (const SendStep& step : reports) {
        if (step.kind != SendStep::Kind::Report || step.body.isEmpty())
            continue;
        if (m.row->fixedIndex == EveryPiece && quint8(step.body.at(0)) == quint8(m.row->cmd))
            found = found.value_or(QByteArray()) + step.body;
        else if (m.row->fixedIndex != EveryPiece && addressOf(step.body) == address)
            found = step.body;
    }
    return found;
}

QByteArray valueOf(const QList<QByteArray>& lines, const QByteArray& key)
{
    for (const QByteArray& line : lines) {
        if (line.startsWith(key) && line.size() > key.size() && line.at(key.size()) == '=')
            return line.mid(key.size() + 1);
    }
    return {};
}

QByteArray keyOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    return eq < 0 ? line : line.left(eq);
}

QString nameOf(const Match& m, const QByteArray& key)
{
    if (!m.row)
        return QString::fromLatin1(key);
    const QString name = QString::fromLatin1(m.row->name);
    return m.row->numbered ? name.arg(m.number + 1) : name;
}

} // namespace

QList<SendStep> WriteVerification::moduleForm(const config::ConfigModel& model, const LoaderText& text)
{
    WriteContext context;
    context.templateLoaded = true;
    context.text = text;
    return WriteSequences::fullWrite(model, context).steps;
}

bool WriteVerification::fileOnlyKey(const QByteArray& key)
{
    for (const char* k : FileOnlyKeys) {
        if (key == k)
            return true;
    }
    return false;
}

QString WriteVerification::itemName(const QByteArray& key)
{
    return nameOf(findRow(key), key);
}

Verification WriteVerification::compare(const ConfigForm& sent, const ConfigForm& held, const QList<QByteArray>& keys)
{
    Verification v;
    QSet<QByteArray> unequalReports;
    QSet<QByteArray> explained;
    for (const QByteArray& line : sent.lines) {
        const QByteArray key = keyOf(line);
        if (fileOnlyKey(key) || (!keys.isEmpty() && !keys.contains(key)))
            continue;
        const Match m = findRow(key);
        const ItemDifference item{key, nameOf(m, key), line.mid(key.size() + 1), valueOf(held.lines, key)};
        const bool sameText = item.expected == item.actual;
        if (!m.row) {
            // No report is known to carry it: the template's text decides.
            ++v.compared;
            if (!sameText)
                v.differences << item;
            continue;
        }
        const std::optional<QByteArray> sentBytes = carried(sent.reports, m);
        if (!sentBytes) {
            if (!sameText) {
                v.kept << item;
                if (QByteArray(m.row->key) == "PhoneNr" && item.expected.isEmpty())
                    v.staleUsers << m.number;
            }
            continue;
        }
        ++v.compared;
        const std::optional<QByteArray> heldBytes = carried(held.reports, m);
        if (heldBytes == sentBytes)
            continue;
        // No report in the module's form (an empty user number is not sent): the text decides.
        if (heldBytes)
            unequalReports << addressFor(m);
        if (!sameText) {
            v.differences << item;
            explained << addressFor(m);
        }
    }
    // A report whose bytes differ although each of its items reads the same still is a difference.
    for (const QByteArray& address : unequalReports) {
        if (explained.contains(address))
            continue;
        ItemDifference item;
        item.key = address.toHex();
        item.name = QStringLiteral("report %1").arg(QString::fromLatin1(address.toHex()));
        for (const SendStep& s : sent.reports) {
            if (s.kind == SendStep::Kind::Report && addressOf(s.body) == address)
                item.expected = s.body.toHex();
        }
        for (const SendStep& s : held.reports) {
            if (s.kind == SendStep::Kind::Report && addressOf(s.body) == address)
                item.actual = s.body.toHex();
        }
        v.differences << item;
    }
    return v;
}

} // namespace qel::loader
