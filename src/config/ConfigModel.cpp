/*
 * Keeps every part of one module's configuration in fixed-size containers, each read by a
 * range-checked getter that returns an empty value or a static default for a bad index. Setters
 * ignore a bad index or an unchanged value and otherwise store the value and emit one change
 * signal. Single-valued items are converted to their table kind before that comparison, so a value
 * given in another type does not count as a change by its type alone. resetToStartupDefaults and
 * the default helpers go through the same setters, so a reset signals only the values it actually
 * changes. beginUpdate and endUpdate nest through a depth counter.
 */
#include "ConfigModel.h"

#include "PhraseNumbers.h"
#include "protocol/NameLists.h"

namespace qel::config {

namespace {

using I = ConfigItem;

// Half-open range: a count of 6 accepts 0 to 5.
bool inRange(int index, int count)
{
    return index >= 0 && index < count;
}

// Turns the module's list number into a zero-based row of m_names by subtracting
// protocol::FirstNameList; callers check validList first.
int listIndex(NameList list)
{
    return int(list) - protocol::FirstNameList;
}

// A list number is accepted only when protocol::nameList knows it.
bool validList(NameList list)
{
    return protocol::nameList(int(list)) != nullptr;
}

// Every SMS phrase has its default in one of the two ranges of phrases.
static_assert(lang::phrase::SmsPhraseDefaultCount + lang::phrase::LaterSmsPhraseDefaultCount ==
              ConfigModel::SmsPhraseCount);

} // namespace

// Without a phrase source the default names are bare numbers and the SMS phrases are empty. This
// call also fills m_items, which value() and setValue index directly.
ConfigModel::ConfigModel(QObject* parent) : QObject(parent)
{
    resetToStartupDefaults();
}

// Only the outermost begin emits updateStarted; the kind of a nested begin is not signalled.
void ConfigModel::beginUpdate(UpdateKind kind)
{
    if (m_updateDepth++ == 0)
        emit updateStarted(kind);
}

// An end without a matching begin is ignored, so the depth never goes negative; updateFinished
// carries the kind given to the outermost end.
void ConfigModel::endUpdate(UpdateKind kind)
{
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth == 0)
        emit updateFinished(kind);
}

// --- Single-valued items ---

QVariant ConfigModel::value(ConfigItem item) const
{
    // Count or any value outside the enum reads as an invalid QVariant, which the typed getters
    // turn into empty, false, 0 or 0.0.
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

// Converting first makes the equality test meaningful: setting 600 on HeartbeatPeriod when 600 is
// stored emits nothing, whatever numeric type the caller used.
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
    // Both sides now hold the kind's type, so a QVariant comparison compares only the values.
    if (m_items[int(item)] == typed)
        return;
    m_items[int(item)] = typed;
    emit itemChanged(item);
}

void ConfigModel::resetToStartupDefaults(const PhraseSource& phrases)
{
    // On the first call m_items is empty and setValue would index past its end, so it is filled
    // with the startup values; the setValue loop then finds nothing changed and emits nothing.
    if (m_items.isEmpty()) {
        for (const ConfigItemInfo& row : ConfigItems::all())
            m_items << row.startup;
    }
    for (const ConfigItemInfo& row : ConfigItems::all())
        setValue(row.item, row.startup);
    for (int e = 0; e < PhoneEntryCount; ++e)
        setPhoneEntry(e, {});
    for (int i = 0; i < InputCount; ++i) {
        InputRecord record;
        // Input i gets "Input" followed by i + 1, so input 0 reads "Input1" and input 5 "Input6".
        record.smsText = "Input" + QByteArray::number(i + 1);
        setInputRecord(i, record);
        setInputState(i, {});
    }
    for (int o = 0; o < OutputCount; ++o) {
        setOutputRecord(o, {});
        setOutputState(o, {});
    }
    setDefaultNames(phrases);
    setDefaultPhrases(phrases);
    setDefaultZoneVoiceIndexes();
    // setAlarmSettingsBlock emits even when the block was already empty.
    setAlarmSettingsBlock({});
}

// --- Contact ID descriptions ---

void ConfigModel::setCidDescriptions(const QList<CidDescription>& descriptions)
{
    // Replaced and signalled unconditionally, without comparing with the old table.
    m_cid = descriptions;
    emit cidDescriptionsChanged();
}

// --- Phone numbers ---

const PhoneEntry& ConfigModel::phoneEntry(int entry) const
{
    // A static default lets an out-of-range index still return a reference that stays valid.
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

PgmOutputs ConfigModel::pgmOutputs(int pgmIndex) const
{
    // PGM numbers follow the ten user numbers, so pgmIndex 5 reads entry 15; an index outside the
    // entries decodes the default entry's cr of 0.
    return RecordCodecs::decodePgmOutputs(phoneEntry(UserNumberCount + pgmIndex).cr);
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
    // Record and state changes share inputChanged, so a listener cannot tell which of the two
    // changed.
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
    const protocol::NameListInfo* info = protocol::nameList(int(list));
    if (!info)
        return {};
    // The list's phrase followed by slot + firstNumber: for a list whose firstNumber is 1, slot 2
    // ends in "3"; without a phrase source only the number remains.
    return (phrases ? phrases(info->defaultNamePhrase) : QByteArray()) + QByteArray::number(slot + info->firstNumber);
}

void ConfigModel::setDefaultNames(const PhraseSource& phrases)
{
    // Every list in protocol::NameLists gets all its slots; setName emits only for names that
    // differ from their defaults.
    for (const protocol::NameListInfo& info : protocol::NameLists) {
        for (int slot = 0; slot < NameSlots; ++slot)
            setName(NameList(info.fdnr), slot, defaultName(NameList(info.fdnr), slot, phrases));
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

void ConfigModel::setDefaultPhrases(const PhraseSource& phrases)
{
    const auto phrase = [&](int n) { return phrases ? phrases(n) : QByteArray(); };
    for (int n = 0; n < SmsPhraseCount; ++n) {
        // Indexes below SmsPhraseDefaultCount take consecutive phrases from SmsPhraseDefaults; the
        // rest restart at LaterSmsPhraseDefaults, so index SmsPhraseDefaultCount takes
        // LaterSmsPhraseDefaults itself. The static_assert above guarantees the two ranges
        // together cover all 19 indexes.
        setSmsPhrase(n, phrase(n < lang::phrase::SmsPhraseDefaultCount
                                   ? lang::phrase::SmsPhraseDefaults + n
                                   : lang::phrase::LaterSmsPhraseDefaults + n - lang::phrase::SmsPhraseDefaultCount));
    }
    setText(I::AdditionalSms0, phrase(lang::phrase::AdditionalSmsText0));
    setText(I::AdditionalSms1, phrase(lang::phrase::AdditionalSmsText1));
}

// --- Help text ---

void ConfigModel::applyHelpTextPiece(int index, const QByteArray& piece)
{
    QByteArray clean = piece;
    // A received "\r\nAB" thus becomes "..AB".
    for (char& c : clean) {
        if (quint8(c) < 32 || quint8(c) == 255)
            c = '.';
    }
    // Piece 0 discards the old text; every other index appends to the stored text, and any index
    // except 2 appends the whole piece.
    QByteArray help = index == 0 ? QByteArray() : text(I::HelpText);
    if (index == 2) {
        // Keeping 46 characters makes 47 + 47 + 46 = 140; the trimming works on the whole text, so
        // a text ending in "abc  " is stored as "abc".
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
    // mid() clips at the end of the text: a 50-character help text yields pieces of 47 and 3
    // characters and an empty third piece.
    return {help.mid(0, 47), help.mid(47, 47), help.mid(94, HelpTextLength - 94)};
}

// --- Zone voice indexes ---

const ZoneVoiceIndexes& ConfigModel::zoneVoiceIndexes(int zone) const
{
    static const ZoneVoiceIndexes none{};
    return inRange(zone, ZoneCount) ? m_zoneVoice[zone] : none;
}

void ConfigModel::setZoneVoiceIndex(int zone, int slot, int voiceNumber)
{
    // The unchanged test comes before the range test, and voice number 0 is always accepted, which
    // clears the slot.
    if (!inRange(zone, ZoneCount) || !inRange(slot, VoiceSlotsPerZone) || m_zoneVoice[zone][slot] == voiceNumber)
        return;
    // The module's one byte carries 701 to 954: 700 would be written as "none", 955 as 255, read back as "none".
    if (voiceNumber != 0 && (voiceNumber < ZoneVoiceBlock::FirstNumber || voiceNumber > ZoneVoiceBlock::LastNumber))
        return;
    m_zoneVoice[zone][slot] = voiceNumber;
    emit zoneVoiceChanged(zone);
}

QByteArray ConfigModel::zoneVoiceData(int zone) const
{
    // An out-of-range zone encodes the zeroed default indexes under that zone number.
    return ZoneVoiceBlock::encode({zone, zoneVoiceIndexes(zone)});
}

bool ConfigModel::applyZoneVoiceBlock(const QByteArray& block)
{
    // The whole zone row is replaced at once; the function returns true for an accepted block even
    // when nothing differed and no signal was sent.
    const auto data = ZoneVoiceBlock::decode(block);
    if (!data || !inRange(data->zone, ZoneCount))
        return false;
    if (m_zoneVoice[data->zone] != data->indexes) {
        m_zoneVoice[data->zone] = data->indexes;
        emit zoneVoiceChanged(data->zone);
    }
    return true;
}

void ConfigModel::setDefaultZoneVoiceIndexes()
{
    // Each zone's defaults are whatever decoding an encoded empty index set yields, so they pass
    // through the same path as a received block.
    for (int zone = 0; zone < ZoneCount; ++zone)
        applyZoneVoiceBlock(ZoneVoiceBlock::encode({zone, {}}));
}

// --- Alarm settings ---

void ConfigModel::setAlarmSettingsBlock(const QByteArray& block)
{
    // Stored as given and signalled even when unchanged.
    m_alarmSettings = block;
    emit alarmSettingsChanged();
}

} // namespace qel::config
