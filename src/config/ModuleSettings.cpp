/*
 * One table of rows ties each template key, or family of numbered keys, to its group, count, set
 * command, address, secrecy, config item, required firmware feature, a value writer and a loader.
 * templateLines walks the rows through forEachLine, which interleaves the rows of one group number
 * by number, and writes key=value lines, skipping any row whose feature the firmware lacks. find
 * resolves a key back to its row and number. load then runs the row's own loader or, when there is
 * none, loadItem by the item's kind. Loaders write into the TemplateLoad's model and report bad
 * values through refuse or fail.
 */
#include "ModuleSettings.h"

#include "CidBlock.h"
#include "CompositeValues.h"
#include "ConfigItem.h"
#include "ConfigModel.h"
#include "FlagWordMapping.h"
#include "FlagWords.h"
#include "InputEditing.h"
#include "LanguageContext.h"
#include "OutputEditing.h"
#include "QelVersion.h"
#include "SettingNameDefaults.h"
#include "TemplateLoad.h"
#include "TextValues.h"
#include "ValueCodecs.h"
#include "ValueLimit.h"
#include "WorkModeRules.h"
#include "ZoneVoiceBlock.h"
#include "protocol/ItemTable.h"

#include <array>
#include <limits>

namespace qel::config::ModuleSettings {

namespace {

using I = ConfigItem;
using G = SettingGroup;
using C = protocol::Cmd;
using protocol::Feature;
using S = TemplateSource;

// An empty optional used as a row's `since`: present then asks for no feature at all.
constexpr std::optional<Feature> Always;

QByteArray num(qint64 v)
{
    return QByteArray::number(v);
}

// The template's words for the work modes; any other mode (the Alarm System) is written "communicator", and
// any other word reads as the Communicator mode.
struct WorkModeWord
{
    int mode;
    const char* word;
};
constexpr WorkModeWord WorkModeWords[] = {{AdvancedCommunicator, "advanced"}, {Magellan, "paradox"}};
constexpr char OtherWorkModes[] = "communicator";

// Example: Magellan writes "paradox", while Communicator and the Alarm System both write
// "communicator". Reading "communicator" back gives Communicator, so the Alarm System does not
// survive a pass through the template.
QByteArray workModeWord(int mode)
{
    for (const WorkModeWord& row : WorkModeWords)
        if (row.mode == mode)
            return row.word;
    return OtherWorkModes;
}

// nullopt for a word the template never writes; an empty value is the Communicator mode.
std::optional<int> workModeFromWord(const QByteArray& word)
{
    // Matching ignores case: "Paradox" and "PARADOX" both read as Magellan.
    const QByteArray lower = word.toLower();
    for (const WorkModeWord& row : WorkModeWords)
        if (lower == row.word)
            return row.mode;
    if (lower.isEmpty() || lower == OtherWorkModes)
        return Communicator;
    return std::nullopt;
}

QByteArray workModeWords()
{
    // Builds the list of accepted words for a refusal, with "communicator" first and then the
    // table's words, separated by commas.
    QByteArray words = OtherWorkModes;
    for (const WorkModeWord& row : WorkModeWords)
        words += QByteArray(", ") + row.word;
    return words;
}

const PhoneEntry& user(const S& s, int n)
{
    return s.model.phoneEntry(n);
}

const PhoneEntry& pgmNumber(const S& s, int n)
{
    // The output-control numbers follow the users in one phone list, so output-control number 0 is
    // entry UserNumberCount.
    return s.model.phoneEntry(ConfigModel::UserNumberCount + n);
}

InputRecord input(const S& s, int n)
{
    // The record is encoded again at each call from the stored record and the editing state, so
    // the template carries what the controls currently hold.
    return InputEditing::encodeInput(s.model, n);
}

OutputRecord output(const S& s, int n)
{
    return OutputEditing::encodeOutput(s.model, n);
}

QByteArray cidFields(const QByteArray& cid)
{
    // The bytes past CidBlock::Size are dropped. Each byte is written as its unsigned decimal
    // followed by a TAB, the last one included; the quint8 cast makes byte 0xFF come out as 255,
    // not -1.
    QByteArray out;
    for (char b : cid.left(CidBlock::Size))
        out += num(quint8(b)) + '\t';
    return out;
}

template <NameList list> QByteArray name(const S& s, int n)
{
    return s.model.name(list, n);
}

using L = TemplateLoad;

// The widest text a set command carries.
int width(C command)
{
    return protocol::textWidth(quint8(command));
}

// What a single text item's line may hold: as many characters as its report carries; the encryption keys as
// the hexadecimal digits of their bytes, the access PIN and the heartbeat event as the digits packed into
// their words, the help text over its three pieces.
ValueLimit textLimit(const ModuleSetting& row)
{
    switch (row.command) {
    case C::SetAES128Key:
        // Each byte takes two hexadecimal digits, so a key whose command carries w bytes takes up
        // to 2w digits.
        return ValueLimit::hexDigits(2 * width(row.command));
    case C::SetAccessPIN:
        return ValueLimit::pinDigits(2 * width(row.command));
    case C::SetHeartBeatEventId:
        return ValueLimit::hexDigits(3); // below the word's on bit
    case C::SetHelpText:
        return ValueLimit::characters(ConfigModel::HelpTextLength);
    default:
        return ValueLimit::characters(width(row.command));
    }
}

// The line's text, or the load refuses it when it is longer than `most`.
std::optional<QByteArray> textWithin(L& l, const QByteArray& key, int most)
{
    const QByteArray value = l.text(key);
    // The length is counted in bytes of the raw line, not in characters after any decoding.
    if (value.size() > most) {
        l.refuse(key, value, ValueLimit::characters(most));
        return std::nullopt;
    }
    return value;
}

// The first five TAB-separated fields, each a number; an empty field is an error, not skipped, so that no
// byte moves into another's place. *outOfRange tells a field beyond a byte from a malformed line.
std::optional<QByteArray> parseCid(const QByteArray& text, bool* outOfRange)
{
    // A written line such as "1\t2\t3\t4\t5\t" splits into six fields, the last one empty. Only
    // the first five are read, and any fields after them are ignored.
    const QList<QByteArray> fields = text.split('\t');
    if (fields.size() < CidBlock::Size)
        return std::nullopt;
    QByteArray block;
    for (qsizetype i = 0; i < CidBlock::Size; ++i) {
        const auto v = TextValues::parseInteger(fields.at(i));
        if (!v)
            return std::nullopt;
        // A value such as 256 or -1 is a number but not a byte. The flag lets loadCid refuse it
        // with the 0 to 255 range instead of failing it as a malformed line.
        if (*v < 0 || *v > 255) {
            *outOfRange = true;
            return std::nullopt;
        }
        block += char(*v);
    }
    return block;
}

std::optional<QByteArray> parseHexPairs(const QByteArray& text)
{
    // An odd count such as "ABC" cannot form whole bytes. Together with the digit check, this
    // means fromHex only ever sees complete pairs, so the block's size is exactly half the text's
    // length.
    if (text.size() % 2 != 0)
        return std::nullopt;
    for (char c : text) {
        // The cast to unsigned char keeps bytes above 127 out of the negative values that isxdigit
        // does not accept.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return QByteArray::fromHex(text);
}

template <Channel channel> bool loadConnectionString(L& l, const QByteArray& key, int)
{
    const auto text = textWithin(l, key, width(C::SetConnectionString));
    // Only a text within the width is split and applied; a refused line leaves the model's
    // connection values as they were.
    if (text)
        CompositeValues::applyConnectionString(l.model, channel, ValueCodecs::splitConnectionString(*text));
    return text.has_value();
}

// A word's value, or the load fails.
template <void (*apply)(L&, quint32)> bool loadWord(L& l, const QByteArray& key, int)
{
    // The line is applied only when TemplateLoad reads it as a word; otherwise the loader returns
    // false and nothing changes.
    const std::optional<quint32> word = l.word(key);
    if (word)
        apply(l, *word);
    return word.has_value();
}

// A field of a record is read, changed and stored back on its own, so a bad value later on keeps what came
// before it.
bool loadPhoneEntryField(L& l, int entry, const std::function<void(PhoneEntry&)>& change)
{
    // Read, change and store back: earlier fields of the same entry stay as they are, so the order
    // in which a number's lines load does not matter.
    PhoneEntry e = l.model.phoneEntry(entry);
    change(e);
    l.model.setPhoneEntry(entry, e);
    return true;
}

bool loadInputField(L& l, int n, const std::function<void(InputRecord&)>& change)
{
    InputRecord r = l.model.inputRecord(n);
    change(r);
    l.model.setInputRecord(n, r);
    return true;
}

template <typename Apply> bool loadInteger(L& l, const QByteArray& key, Apply apply)
{
    // The Apply callback runs only for a line that reads as an integer.
    const std::optional<qint32> value = l.integer(key);
    if (value)
        apply(*value);
    return value.has_value();
}

// The line's number when its field of type T can hold it; the load refuses it otherwise.
template <typename T> std::optional<T> fieldValue(L& l, const QByteArray& key)
{
    const std::optional<qint32> value = l.integer(key);
    if (!value)
        return std::nullopt;
    // The bounds are widened to qint64 so that the comparison with the qint32 value is exact for
    // every field type. For quint8, a line holding 300 is refused with the range 0 to 255; for
    // quint16, a line holding 70000 is refused with 0 to 65535.
    constexpr qint64 Lowest = std::numeric_limits<T>::min();
    constexpr qint64 Highest = std::numeric_limits<T>::max();
    if (*value < Lowest || *value > Highest) {
        l.refuse(key, l.text(key), ValueLimit::wholeNumber(Lowest, Highest));
        return std::nullopt;
    }
    return T(*value);
}

template <typename T, typename Apply> bool loadField(L& l, const QByteArray& key, Apply apply)
{
    // The store happens only for a value the field type can hold.
    const std::optional<T> value = fieldValue<T>(l, key);
    if (value)
        apply(*value);
    return value.has_value();
}

bool loadUserCr(L& l, const QByteArray& key, int n)
{
    // The user's flags byte is stored on its own, so the number and the additional flags are kept.
    return loadField<quint8>(l, key, [&](quint8 v) { loadPhoneEntryField(l, n, [&](PhoneEntry& e) { e.cr = v; }); });
}

bool loadUserAddCr(L& l, const QByteArray& key, int n)
{
    // The additional flags byte, stored the same way as PnCR.
    return loadField<quint8>(l, key, [&](quint8 v) { loadPhoneEntryField(l, n, [&](PhoneEntry& e) { e.addCr = v; }); });
}

// The number of phone entry `entry` (users first, then the output-control numbers).
bool loadPhoneNumber(L& l, const QByteArray& key, int entry)
{
    const auto number = textWithin(l, key, width(C::SetPhoneNumber));
    if (number)
        loadPhoneEntryField(l, entry, [&](PhoneEntry& e) { e.number = *number; });
    return number.has_value();
}

// An output-control number starts afresh from its flags.
bool loadPgmCr(L& l, const QByteArray& key, int n)
{
    // Unlike a user's flags, this builds a new entry, so whatever the entry held before is
    // cleared, its number included. templateLines writes PGMPnCR<n> before PGMPhonenumber<n>, so a
    // template loaded in that order keeps both.
    return loadField<quint8>(l, key, [&](quint8 v) {
        PhoneEntry e;
        e.cr = v;
        l.model.setPhoneEntry(ConfigModel::UserNumberCount + n, e);
    });
}

bool loadPgmNumber(L& l, const QByteArray& key, int n)
{
    // The output-control numbers share the user numbers' width limit and phone list, offset past
    // the users.
    return loadPhoneNumber(l, key, ConfigModel::UserNumberCount + n);
}

template <auto field, typename Type> bool loadInputNumber(L& l, const QByteArray& key, int n)
{
    // The member pointer picks the record field, and Type its range: NoSenseInterval takes up to
    // 65535, while CR, Sensivity and Violations take up to 255.
    return loadField<Type>(l, key, [&](Type v) { loadInputField(l, n, [&](InputRecord& r) { r.*field = v; }); });
}

bool loadCid(L& l, const QByteArray& key, int n)
{
    bool outOfRange = false;
    const std::optional<QByteArray> cid = parseCid(l.text(key), &outOfRange);
    // A field outside 0 to 255 is refused with that range. Any other unreadable line, such as one
    // with fewer than five fields or a non-number, goes through fail instead.
    if (outOfRange)
        return l.refuse(key, l.text(key), ValueLimit::wholeNumber(0, 255));
    if (!cid) {
        l.fail(key, l.text(key));
        return false;
    }
    return loadInputField(l, n, [&](InputRecord& r) { r.cid = *cid; });
}

bool loadInputSmsText(L& l, const QByteArray& key, int n)
{
    // The SMS text is limited by the width of its own command, not by the width of the
    // input-setting command.
    const auto text = textWithin(l, key, width(C::SetInputSMSText));
    if (text)
        loadInputField(l, n, [&](InputRecord& r) { r.smsText = *text; });
    return text.has_value();
}

// The flags are checked here; the output is stored with its pulse length, which needs both.
bool loadOutputCr(L& l, const QByteArray& key, int)
{
    // Nothing is stored here, so a valid CR line with no ImpLength line changes no output.
    return fieldValue<quint8>(l, key).has_value();
}

bool loadOutputLength(L& l, const QByteArray& key, int n)
{
    // The CR is read again by key from the same load. The length is read only when the CR of the
    // same output number is valid; otherwise this line fails too and the output keeps its stored
    // setting.
    const std::optional<quint8> cr = fieldValue<quint8>(l, "OutputSettingsCR" + num(n));
    const std::optional<quint16> length = cr ? fieldValue<quint16>(l, key) : std::nullopt;
    if (!length)
        return false;
    OutputEditing::storeOutputSetting(l.model, n, *cr, *length);
    OutputEditing::showOutput(l.model, n);
    return true;
}

template <NameList list> bool loadName(L& l, const QByteArray& key, int n)
{
    const auto name = textWithin(l, key, width(C::SetItemName));
    if (name)
        l.model.setName(list, n, *name);
    return name.has_value();
}

bool loadSmsPhrase(L& l, const QByteArray& key, int n)
{
    const auto phrase = textWithin(l, key, width(C::SetSMSPhrase));
    if (phrase)
        l.model.setSmsPhrase(n, *phrase);
    return phrase.has_value();
}

bool loadWorkMode(L& l, const QByteArray& key, int)
{
    // Case does not matter, and an empty value is accepted as the Communicator mode. Any other
    // word is refused and lists the accepted words.
    const std::optional<int> mode = workModeFromWord(l.text(key));
    if (!mode)
        return l.refuse(key, l.text(key), ValueLimit::oneOf(workModeWords()));
    WorkModeRules::apply(l.model, l.panel, *mode);
    return true;
}

// An empty value is the default time; anything else must be a time the module's word can count.
bool loadKissOff(L& l, const QByteArray& key, int)
{
    // The text is trimmed, so a value made only of spaces counts as empty and gives the default
    // time.
    const QByteArray text = l.text(key).trimmed();
    if (text.isEmpty()) {
        l.model.setReal(I::KissOff, ValueCodecs::parseKissOff(text));
        return true;
    }
    const std::optional<double> seconds = ValueCodecs::readKissOff(text);
    // The upper bound is the time that the largest 16-bit word decodes to. A negative time or an
    // unreadable text is refused with the range from 0 to that bound.
    const double most = ValueCodecs::decodeKissOff(std::numeric_limits<quint16>::max());
    if (!seconds || *seconds < 0 || *seconds > most)
        return l.refuse(key, text, ValueLimit::number(0, most));
    l.model.setReal(I::KissOff, *seconds);
    return true;
}

// The zone lines are read from the first on until one is missing, however many there are; each block names
// its zone in its first byte.
bool loadZoneVoices(L& l, const QByteArray&, int n)
{
    // The row calls this once per zone number. Only the call for 0 reads the ZoneVoiceData lines,
    // and the calls for the other numbers succeed without doing anything, so the lines are not
    // applied more than once.
    if (n > 0)
        return true;
    for (int z = 0;; ++z) {
        const QByteArray key = "ZoneVoiceData" + num(z);
        const QByteArray value = l.text(key);
        // Reading ends at the first key whose text is empty, so a gap in the numbering hides every
        // zone line after it.
        if (value.isEmpty())
            return true;
        const auto block = parseHexPairs(value);
        if (!block) {
            l.fail(key, value);
            return false;
        }
        // A block may be shorter than ZoneVoiceBlock::Size; only a longer one is refused. A
        // refused or malformed block also stops the reading of all later zones.
        if (block->size() > ZoneVoiceBlock::Size)
            return l.refuse(key, value, ValueLimit::hexDigits(2 * ZoneVoiceBlock::Size));
        // The zone comes from the block's first byte, not from the number z in the key.
        l.model.applyZoneVoiceBlock(*block);
    }
}

void applyTcpcr(L& l, quint32 word)
{
    // The key bits are passed on only when the firmware has EncryptionReadBack, the same feature
    // that decides whether the EncryptionKey lines are written at all.
    const bool keys = protocol::hasFeature(l.model.context().firmwareVersion(), Feature::EncryptionReadBack);
    FlagWordMapping::applyTcpcr(l.model, word, keys);
}

void applyQel2cr(L& l, quint32 word)
{
    FlagWordMapping::applyTemplateQel2cr(l.model, word);
}

void applySmsPstn(L& l, quint32 word)
{
    // The third argument is false for every template load.
    FlagWordMapping::applySmsPstn(l.model, word, false);
}

QByteArray workModeValue(const S& s, int)
{
    // The stored work-mode number is turned into its template word.
    return workModeWord(s.model.number(I::WorkMode));
}

constexpr int Users = ConfigModel::UserNumberCount;
constexpr int Inputs = ConfigModel::InputCount;
constexpr int Outputs = ConfigModel::OutputCount;
constexpr int Pgms = ConfigModel::PgmNumberCount;
constexpr int Names = ConfigModel::NameSlots;
// The module and output-control name lists offer 16 slots in the template, fewer than the Names
// count used by the zone and user name lists.
constexpr int ShortNameLists = 16;
constexpr int Partitions = 8;
constexpr int Zones = int(NameList::Zones);
constexpr int UserNames = int(NameList::Users);
constexpr int Modules = int(NameList::Modules);
constexpr int PgmNames = int(NameList::Pgms);
constexpr int PartitionNames = int(NameList::Partitions);
// Generic is nullptr in either function slot: templateLines then writes itemValue, and load uses
// loadItem.
constexpr auto Generic = nullptr;

// clang-format off
const ModuleSetting Rows[] = {
    // key, group, count, command, address, readable name, secret, item, since,
    //     template value, load (Generic: the item's own value by its kind)
    {"Language", G::None, 0, C::EndExchange, NotSent, false, I::Count, Always,
     [](const S& s, int) { return s.languageName; }, Generic},
    {"Loader_Version", G::None, 0, C::EndExchange, NotSent, false, I::Count, Always,
     [](const S&, int) { return QByteArray(QEL_LOADER_VERSION); }, Generic},
    {"ConnectionString1", G::None, 0, C::SetConnectionString, ByNumber, false, I::Count, Always,
     [](const S& s, int) { return CompositeValues::connectionString(s.model, Channel::First); },
     loadConnectionString<Channel::First>},
    {"ConnectionString2", G::None, 0, C::SetConnectionString2, ByNumber, false, I::Count, Always,
     [](const S& s, int) { return CompositeValues::connectionString(s.model, Channel::Second); },
     loadConnectionString<Channel::Second>},
    {"APN", G::None, 0, C::SetAPN, ByNumber, false, I::Apn, Always, Generic, Generic},
    {"UserName", G::None, 0, C::SetUserName, ByNumber, false, I::ApnUserName, Always, Generic,
     Generic},
    // A locked module's APN password stays in the module.
    {"Password", G::None, 0, C::SetPassword, ByNumber, true, I::ApnPassword, Always,
     [](const S& s, int) { return s.model.context().settingsLocked() ? QByteArray() : s.model.text(I::ApnPassword); },
     Generic},
    {"USBPass", G::None, 0, C::SetUSBPassword, ByNumber, true, I::UsbPassword, Always, Generic,
     Generic},
    // Reserve account 1 is channel 2's (wire index 1), 2 is channel 1's.
    {"ReserveAccount1", G::None, 0, C::SetReserveAccount, 1, false, I::Channel2Account, Always,
     Generic, Generic},
    {"ReserveAccount2", G::None, 0, C::SetReserveAccount, 0, false, I::Channel1Account, Always,
     Generic, Generic},
    {"OwnerName", G::None, 0, C::SetQELOwnerName, ByNumber, false, I::OwnerName, Always, Generic,
     Generic},
    {"AccessPIN", G::None, 0, C::SetAccessPIN, ByNumber, true, I::AccessPin, Always, Generic, Generic},
    {"CR", G::None, 0, C::SetTCPCR, ByNumber, false, I::Count, Always,
     [](const S& s, int) { return num(FlagWordMapping::encodeTcpcr(s.model)); }, loadWord<applyTcpcr>},
    {"QEL2CR", G::None, 0, C::SetQEL2CR, ByNumber, false, I::Count, Always,
     [](const S& s, int) { return num(FlagWordMapping::encodeQel2cr(s.model) & FlagWords::Qel2crTemplateMask); },
     loadWord<applyQel2cr>},
    {"EncryptionKey1", G::None, 0, C::SetAES128Key, 0, true, I::Channel1Key,
     Feature::EncryptionReadBack, Generic, Generic},
    {"EncryptionKey2", G::None, 0, C::SetAES128Key, 1, true, I::Channel2Key,
     Feature::EncryptionReadBack, Generic, Generic},
    {"PnCR", G::Users, Users, C::SetPhoneNumber, ByNumber, false, I::Count, Always,
     [](const S& s, int n) { return num(user(s, n).cr); }, loadUserCr},
    {"PnAddCR", G::Users, Users, C::SetPhoneNumberAdditionalCR, ByNumber, false,
     I::Count, Always, [](const S& s, int n) { return num(user(s, n).addCr); }, loadUserAddCr},
    {"PhoneNr", G::Users, Users, C::SetPhoneNumber, ByNumber, false, I::Count, Always,
     [](const S& s, int n) { return user(s, n).number; }, loadPhoneNumber},
    {"SMSPSTNCR", G::None, 0, C::SetSMSPSTNCR, ByNumber, false, I::Count, Always,
     [](const S& s, int) { return num(FlagWordMapping::encodeSmsPstn(s.model) & FlagWords::SmsPstnTemplateMask); },
     loadWord<applySmsPstn>},
    {"InputSettingsCR", G::Inputs, Inputs, C::SetInputSetting, ByNumber, false, I::Count, Always,
     [](const S& s, int n) { return num(input(s, n).cr); }, loadInputNumber<&InputRecord::cr, quint8>},
    {"Sensivity", G::Inputs, Inputs, C::SetInputSetting, ByNumber, false, I::Count, Always,
     [](const S& s, int n) { return num(input(s, n).sensitivity); }, loadInputNumber<&InputRecord::sensitivity, quint8>},
    {"Violations", G::Inputs, Inputs, C::SetInputSetting, ByNumber, false, I::Count, Always,
     [](const S& s, int n) { return num(input(s, n).violations); },
     loadInputNumber<&InputRecord::violations, quint8>},
    {"NoSenseInterval", G::Inputs, Inputs, C::SetInputSetting, ByNumber, false,
     I::Count, Always, [](const S& s, int n) { return num(input(s, n).noSenseInterval); },
     loadInputNumber<&InputRecord::noSenseInterval, quint16>},
    {"CID", G::Inputs, Inputs, C::SetInputSetting, ByNumber, false, I::Count, Always,
     [](const S& s, int n) { return cidFields(input(s, n).cid); }, loadCid},
    {"InputSMSPhrase", G::Inputs, Inputs, C::SetInputSMSText, ByNumber, false, I::Count, Always,
     [](const S& s, int n) { return input(s, n).smsText; }, loadInputSmsText},
    {"OutputSettingsCR", G::Outputs, Outputs, C::SetOutputSetting, ByNumber, false, I::Count,
     Always, [](const S& s, int n) { return num(output(s, n).cr); }, loadOutputCr},
    {"ImpLength", G::Outputs, Outputs, C::SetOutputSetting, ByNumber, false, I::Count,
     Always, [](const S& s, int n) { return num(output(s, n).impulseLength); }, loadOutputLength},
    {"AdditionalSMS0", G::None, 0, C::SetAdditionalSMSText, 0, false, I::AdditionalSms0,
     Always, Generic, Generic},
    {"AdditionalSMS1", G::None, 0, C::SetAdditionalSMSText, 1, false, I::AdditionalSms1,
     Always, Generic, Generic},
    // Entries 10 and up of the phone list; the module takes the first 32, the template keeps all.
    {"PGMPnCR", G::PgmNumbers, Pgms, C::SetPGMPhoneNumber, ByNumber, false,
     I::Count, Always, [](const S& s, int n) { return num(pgmNumber(s, n).cr); }, loadPgmCr},
    {"PGMPhonenumber", G::PgmNumbers, Pgms, C::SetPGMPhoneNumber, ByNumber, false,
     I::Count, Always, [](const S& s, int n) { return pgmNumber(s, n).number; }, loadPgmNumber},
    {"Zone", G::Names, Names, C::SetItemName, Zones, false, I::Count, Always,
     name<NameList::Zones>, loadName<NameList::Zones>},
    {"User", G::Names, Names, C::SetItemName, UserNames, false, I::Count, Always,
     name<NameList::Users>, loadName<NameList::Users>},
    {"Module", G::Names, ShortNameLists, C::SetItemName, Modules, false, I::Count, Always,
     name<NameList::Modules>, loadName<NameList::Modules>},
    {"Pgm", G::Names, ShortNameLists, C::SetItemName, PgmNames, false, I::Count, Always,
     name<NameList::Pgms>, loadName<NameList::Pgms>},
    {"Partition", G::Names, Partitions, C::SetItemName, PartitionNames, false, I::Count,
     Always, name<NameList::Partitions>, loadName<NameList::Partitions>},
    {"SMSPhrase", G::SmsPhrases, ConfigModel::SmsPhraseCount, C::SetSMSPhrase, ByNumber, false,
     I::Count, Always, [](const S& s, int n) { return s.model.smsPhrase(n); }, loadSmsPhrase},
    {"Help_Text", G::None, 0, C::SetHelpText, EveryReport, false, I::HelpText, Always, Generic,
     Generic},
    {"HeartBeat_Event_ID_CB", G::None, 0, C::SetHeartBeatEventId, ByNumber, false,
     I::HeartbeatEventIdOn, Always, Generic, Generic},
    {"HeartBeat_Event_ID", G::None, 0, C::SetHeartBeatEventId, ByNumber, false,
     I::HeartbeatEventId, Always, Generic, Generic},
    {"WorkMode", G::None, 0, C::SetQEL2CR, ByNumber, false, I::WorkMode, Always, workModeValue,
     loadWorkMode},
    {"SIM_PIN_CB", G::None, 0, C::SetQEL2CR, ByNumber, false, I::SimPinOn, Always, Generic, Generic},
    {"SIM_PIN", G::None, 0, C::SetSIMpin, ByNumber, true, I::SimPin, Always, Generic, Generic},
    {"Limited_Trouble_SMS", G::None, 0, C::SetSMSPSTNCR, ByNumber, false,
     I::LimitedTroubleSms, Always, Generic, Generic},
    {"KISS_OFF", G::None, 0, C::SetPSTNKissOff, ByNumber, false, I::KissOff, Always,
     [](const S& s, int) { return ValueCodecs::formatKissOff(s.model.real(I::KissOff), s.decimalSeparator); },
     loadKissOff},
    // Each block carries its zone in its first byte, which is the report's address.
    {"ZoneVoiceData", G::ZoneVoices, ZoneCount, C::SetZoneVoiceIndex, ByNumber, false,
     I::Count, Always, [](const S& s, int n) { return s.model.zoneVoiceData(n).toHex().toUpper(); },
     loadZoneVoices},
    {"AS_every_event", G::None, 0, C::SetAlarmSettings, ByNumber, false, I::AlarmEveryEvent,
     Always, Generic, Generic},
    {"AS_event_log", G::None, 0, C::SetAlarmSettings, ByNumber, false,
     I::AlarmEventLogPeriod, Always, Generic, Generic},
    {"AS_motion_detection", G::None, 0, C::SetAlarmSettings, ByNumber, false,
     I::AlarmMotionDetectionPeriod, Always, Generic, Generic},
    {"AS_report_user_names", G::None, 0, C::SetAlarmSettings, ByNumber, false,
     I::AlarmReportUserNames, Always, Generic, Generic},
    {"AS_report_zone_names", G::None, 0, C::SetAlarmSettings, ByNumber, false,
     I::AlarmReportZoneNames, Always, Generic, Generic},
    {"AS_save_event_log", G::None, 0, C::SetAlarmSettings, ByNumber, false,
     I::AlarmSaveEventLog, Always, Generic, Generic},
};
// clang-format on

// A single item's template value by its kind.
QByteArray itemValue(const S& s, ConfigItem item)
{
    // The value follows the item's kind: a flag as formatBoolean's text, a number in decimal.
    switch (ConfigItems::info(item).kind) {
    case ItemKind::Text:
        return s.model.text(item);
    case ItemKind::Flag:
        return TextValues::formatBoolean(s.model.flag(item));
    case ItemKind::Number:
        return num(s.model.number(item));
    case ItemKind::Real:
        // A Real item has no generic text and is written as an empty value; KISS_OFF formats its
        // own.
        break;
    }
    return {};
}

bool loadItem(L& l, const ModuleSetting& row, const QByteArray& key)
{
    const ConfigItem item = row.item;
    switch (ConfigItems::info(item).kind) {
    case ItemKind::Text: {
        const QByteArray value = l.text(key);
        const ValueLimit limit = textLimit(row);
        // The limit comes from the row's command, so the encryption keys, the access PIN and the
        // heartbeat event are held to their digit limits here, and other texts to their report
        // width.
        if (!limit.admitsText(value))
            return l.refuse(key, value, limit);
        l.model.setText(item, value);
        return true;
    }
    case ItemKind::Flag:
        // A flag line always loads; l.boolean decides what an unusual value reads as.
        l.model.setFlag(item, l.boolean(key));
        return true;
    case ItemKind::Number:
        // A number line that does not read as an integer fails and leaves the item unchanged.
        return loadInteger(l, key, [&](qint32 v) { l.model.setNumber(item, v); });
    case ItemKind::Real:
        break;
    }
    // A Real item with no loader of its own is accepted and left unchanged.
    return true;
}

// A value must stay on its line: a line break inside a text would split it into a bogus key.
QByteArray oneLine(QByteArray text)
{
    // For example, "a\r\nb" becomes "a  b". A value that held line breaks therefore comes back
    // from the template with spaces in their place.
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

} // namespace

std::span<const ModuleSetting> all()
{
    // The rows in table order, which is also the order forEachLine starts each run from.
    return Rows;
}

std::optional<KeyMatch> find(const QByteArray& key)
{
    // The first matching row in table order wins. "ZoneVoiceData3" passes the Zone row's prefix
    // test but fails its number test, and then matches the ZoneVoiceData row.
    for (const ModuleSetting& row : Rows) {
        const QByteArray stem(row.key);
        // An unnumbered key must match its stem exactly, case included.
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
        // The round trip through number() rejects leading zeros, signs and spaces: "Zone12" gives
        // 12, while "Zone012" and "Zone+12" match no row here.
        if (digits && tail == QByteArray::number(n))
            return KeyMatch{&row, n};
    }
    return std::nullopt;
}

const SettingNameDefault* nameOf(const ModuleSetting& row)
{
    // Looked up by the row's stem, so every number of a family shares one name entry; nullptr
    // sends callers back to the raw key.
    for (const SettingNameDefault& name : GeneratedSettingNames) {
        if (qstrcmp(name.key, row.key) == 0)
            return &name;
    }
    return nullptr;
}

QString readableName(const QByteArray& key)
{
    const std::optional<KeyMatch> match = find(key);
    const SettingNameDefault* name = match ? nameOf(*match->setting) : nullptr;
    if (!name)
        return QString::fromLatin1(key);
    const QString english = QString::fromLatin1(name->english);
    // The name's placeholder gets the number plus one, so key "Zone0" is shown as zone 1.
    return match->setting->numbered() ? english.arg(match->number + 1) : english;
}

QString shownName(const QByteArray& key)
{
    const std::optional<KeyMatch> match = find(key);
    const SettingNameDefault* name = match ? nameOf(*match->setting) : nullptr;
    if (!name)
        return QString::fromLatin1(key);
    // The English text is passed as the fallback when no phrase is found for the name, and it is
    // numbered the same way as in readableName.
    const QString shown = lang::widePhraseOr(name->phrase, QString::fromLatin1(name->english));
    return match->setting->numbered() ? shown.arg(match->number + 1) : shown;
}

bool isSecret(const QByteArray& key)
{
    // This compares the whole key against the stem, ignoring case, without find's number split.
    // Every secret row in the table is unnumbered, so this covers them all.
    const QByteArray lower = key.toLower();
    for (const ModuleSetting& row : Rows) {
        if (row.secret && lower == QByteArray(row.key).toLower())
            return true;
    }
    return false;
}

bool isSecretAnswer(quint8 readCode)
{
    for (const ModuleSetting& row : Rows) {
        // Rows marked NotSent never count. An answer counts as secret when any sent secret row
        // uses the command with that read code.
        if (row.secret && row.sent() && protocol::readCode(row.command) == readCode)
            return true;
    }
    return false;
}

bool fileOnly(const QByteArray& key)
{
    const std::optional<KeyMatch> match = find(key);
    // A key that matches no row is not file-only.
    return match && !match->setting->sent();
}

void forEachLine(const std::function<void(const ModuleSetting&, int)>& f)
{
    const std::span<const ModuleSetting> rows = all();
    // A run is a stretch of consecutive rows in one group other than None, taken with the largest
    // count among them. For the users, this writes PnCR0, PnAddCR0, PhoneNr0, PnCR1 and so on; a
    // row in group None stands alone.
    for (auto first = rows.begin(); first != rows.end();) {
        auto end = first + 1;
        int count = first->count;
        while (first->group != G::None && end != rows.end() && end->group == first->group)
            count = std::max(count, (end++)->count);
        // The max with 1 gives an unnumbered row exactly one call, with n 0.
        for (int n = 0; n < std::max(count, 1); ++n) {
            for (auto row = first; row != end; ++row) {
                // Within a run, a row with a smaller count drops out early: among the names,
                // Partition stops after 8 numbers and Module and Pgm after 16, while Zone and User
                // go on to Names.
                if (!row->numbered() || n < row->count)
                    f(*row, n);
            }
        }
        first = end;
    }
}

bool present(const ModuleSetting& row, const ConfigModel& model)
{
    // A row with no `since` is always present; the EncryptionKey rows need EncryptionReadBack in
    // the model's firmware.
    return !row.since || protocol::hasFeature(model.context().firmwareVersion(), *row.since);
}

QByteArray keyOf(const ModuleSetting& row, int number)
{
    // Numbers start at 0 and are appended in decimal: Zone with 3 gives "Zone3", the form find
    // takes back.
    return row.numbered() ? row.key + num(number) : QByteArray(row.key);
}

QList<QByteArray> templateLines(const TemplateSource& source)
{
    QList<QByteArray> lines;
    forEachLine([&](const ModuleSetting& row, int n) {
        if (!present(row, source.model))
            return;
        // A row's own writer takes precedence; otherwise the item's value is formatted by its
        // kind. The value is passed through oneLine so it cannot break the file's line structure.
        const QByteArray value = row.value ? row.value(source, n) : itemValue(source, row.item);
        lines << keyOf(row, n) + '=' + oneLine(value);
    });
    return lines;
}

bool load(const ModuleSetting& row, TemplateLoad& load, int number)
{
    const QByteArray key = keyOf(row, number);
    // The same key that templateLines writes is rebuilt here, so each loader reads its line under
    // that name.
    return row.load ? row.load(load, key, number) : loadItem(load, row, key);
}

} // namespace qel::config::ModuleSettings
