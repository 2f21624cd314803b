#include "InputEditing.h"

#include "CidBlock.h"
#include "RecordCodecs.h"

#include <algorithm>

namespace qel::config::InputEditing {

namespace {

bool inRange(int index, int count)
{
    return index >= 0 && index < count;
}

// Rows of the event picker's element lists in the Alarm System mode, where the module has fewer of each;
// otherwise a list offers all its slots (protocol::NameLists).
struct AlarmSystemChoices
{
    NameList list;
    int choices;
};

constexpr AlarmSystemChoices AlarmSystemElementChoices[] = {
    {NameList::Zones, 6},
    {NameList::Partitions, 1},
    {NameList::Users, 1},
    {NameList::Modules, 16},
};

int alarmSystemChoices(NameList list)
{
    for (const AlarmSystemChoices& c : AlarmSystemElementChoices) {
        if (c.list == list)
            return c.choices;
    }
    return 0;
}

void resetSlots(const ConfigModel& m, InputState& s, int input, const CidDescription& d)
{
    const QByteArray categories[2] = {d.groupCategory, d.itemCategory};
    for (int k = 0; k < 2; ++k) {
        ElementSlot slot;
        for (const protocol::NameListInfo& info : protocol::NameLists) {
            if (!info.elementCategory || categories[k] != info.elementCategory)
                continue;
            const NameList list = NameList(info.fdnr);
            slot.inUse = true;
            slot.list = list;
            slot.offset = info.firstNumber;
            slot.choices = m.alarmSystemMode() ? alarmSystemChoices(list) : info.grownSlotCount;
            // A zone slot starts at the zone of the input's own number.
            slot.row = list == NameList::Zones ? input : 0;
        }
        s.elements[k] = slot;
    }
}

// The description whose code the event has; -1 when none has it.
int describedEvent(const QList<CidDescription>& cid, const CidEvent& e)
{
    const auto match = std::find_if(cid.begin(), cid.end(), [&](const CidDescription& d) { return d.code == e.code; });
    return match == cid.end() ? -1 : int(match - cid.begin());
}

void takeCustomEvent(InputState& s, const CidEvent& e)
{
    s.customRestore = e.restore();
    s.customEventCode = e.eventDigits();
    s.customGroup = e.group;
    s.customZone = e.zone;
}

// The input's custom fields are those of its held block.
bool customFieldsOfHeldBlock(const InputRecord& r, const InputState& s)
{
    const auto held = CidBlock::decode(r.cid);
    if (!held)
        return false;
    InputState fields = s;
    takeCustomEvent(fields, *held);
    return fields == s;
}

} // namespace

InputRecord encodeInput(const ConfigModel& m, int input)
{
    InputRecord r = m.inputRecord(input);
    const InputState& s = m.inputState(input);
    const QList<CidDescription>& cid = m.cidDescriptions();
    r.cr = RecordCodecs::encodeInputCr(s.flags);
    r.violations = quint8(s.violations);
    r.sensitivity = quint8(s.sensitivityMs / SensitivityStepMs);
    r.noSenseInterval = quint16(std::clamp(s.noReactionSeconds, 0, MaxNoReactionSeconds));
    if (inRange(s.eventIndex, int(cid.size()))) {
        const CidDescription& d = cid.at(s.eventIndex);
        r.cid =
            CidBlock::encode(d.qualifier, d.digit2, d.digit3, d.digit4, s.elements[0].number(), s.elements[1].number());
    } else if (customEventChosen(m, input)) {
        // A custom event as it was taken from the held block goes back as held: the block may carry bytes
        // the custom fields do not (a first byte other than 6 or 7, a digit above 9).
        if (!customFieldsOfHeldBlock(r, s))
            r.cid = CidBlock::encodeCustom(s.customRestore, s.customEventCode, s.customGroup, s.customZone);
    } else if (r.cid.size() < CidBlock::Size) {
        // No event chosen: the stored block is kept; a missing one is sent as zeros.
        r.cid = QByteArray(CidBlock::Size, '\0');
    }
    return r;
}

void selectInputEvent(ConfigModel& m, int input, int eventIndex)
{
    if (!inRange(input, ConfigModel::InputCount))
        return;
    const QList<CidDescription>& cid = m.cidDescriptions();
    InputState s = m.inputState(input);
    s.eventIndex = eventIndex;
    if (inRange(eventIndex, int(cid.size()))) {
        const CidDescription& d = cid.at(eventIndex);
        if (!d.flag1)
            s.flags.restore = false;
        s.flags.is24Hour = d.flag2;
        resetSlots(m, s, input, d);
    } else if (eventIndex == int(cid.size()) && customEventOffered(m, input)) {
        if (const auto e = CidBlock::decode(m.inputRecord(input).cid))
            takeCustomEvent(s, *e);
    }
    m.setInputState(input, s);
}

void showInput(ConfigModel& m, int input)
{
    if (!inRange(input, ConfigModel::InputCount))
        return;
    const QList<CidDescription>& cid = m.cidDescriptions();
    const InputRecord& r = m.inputRecord(input);
    InputState s = m.inputState(input);
    s.flags = RecordCodecs::decodeInputCr(r.cr);
    // As the module holds it, also beyond what the spin offers: the page marks such a value and keeps it.
    s.sensitivityMs = r.sensitivity * SensitivityStepMs;
    s.violations = r.violations;
    s.noReactionSeconds = r.noSenseInterval;
    if (const auto e = CidBlock::decode(r.cid)) {
        const int described = describedEvent(cid, *e);
        if (described >= 0) {
            s.eventIndex = described;
            resetSlots(m, s, input, cid.at(described));
            const int numbers[2] = {e->group, e->zone};
            for (int k = 0; k < 2; ++k) {
                ElementSlot& slot = s.elements[k];
                const int row = numbers[k] - slot.offset;
                if (slot.inUse && row >= 0 && row < slot.choices)
                    slot.row = row;
            }
        } else {
            // Shown as the custom event, which an event that matches no description always offers.
            s.eventIndex = int(cid.size());
            takeCustomEvent(s, *e);
        }
    }
    m.setInputState(input, s);
}

void settleRestore(ConfigModel& m, int input)
{
    if (!inRange(input, ConfigModel::InputCount))
        return;
    const QList<CidDescription>& cid = m.cidDescriptions();
    InputState s = m.inputState(input);
    if (!s.flags.restore || !inRange(s.eventIndex, int(cid.size())) || cid.at(s.eventIndex).flag1)
        return;
    s.flags.restore = false;
    m.setInputState(input, s);
}

void setNoReactionTime(ConfigModel& m, int input, int seconds)
{
    if (!inRange(input, ConfigModel::InputCount))
        return;
    InputState s = m.inputState(input);
    s.noReactionSeconds = std::clamp(seconds, 0, MaxNoReactionSeconds);
    m.setInputState(input, s);
}

bool customEventOffered(const ConfigModel& m, int input)
{
    if (m.alarmSystemMode())
        return true;
    if (!inRange(input, ConfigModel::InputCount))
        return false;
    const auto e = CidBlock::decode(m.inputRecord(input).cid);
    return e && describedEvent(m.cidDescriptions(), *e) < 0;
}

bool customEventChosen(const ConfigModel& m, int input)
{
    return inRange(input, ConfigModel::InputCount) &&
           m.inputState(input).eventIndex == int(m.cidDescriptions().size()) && customEventOffered(m, input);
}

bool hasEvent(const ConfigModel& m, int input)
{
    if (!inRange(input, ConfigModel::InputCount))
        return false;
    const InputState& s = m.inputState(input);
    if (inRange(s.eventIndex, int(m.cidDescriptions().size())))
        return true;
    // The digits as the block takes them (CidBlock::encodeCustom): the last three, a non-digit as 0.
    const QByteArray digits = s.customEventCode.right(3);
    return customEventChosen(m, input) &&
           std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool alarmSmsWarning(const ConfigModel& m, int input)
{
    if (!inRange(input, ConfigModel::InputCount) || m.inputState(input).flags.function != SendSms)
        return false;
    for (int user = 0; user < ConfigModel::UserNumberCount; ++user) {
        const PhoneEntry& e = m.phoneEntry(user);
        if (!e.number.isEmpty() && RecordCodecs::decodeUserFlags(e.cr, e.addCr).alarmSms)
            return false;
    }
    return true;
}

} // namespace qel::config::InputEditing
