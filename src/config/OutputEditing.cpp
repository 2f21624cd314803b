/*
 * Moves each output's setting between its module record (control byte and impulse length) and its
 * editable state, and keeps the state within its mode's rules. storeOutputSetting and encodeOutput
 * convert the impulse length through ValueCodecs, and showOutput copies a record into the state.
 * applyFunctionRule applies a mode's rules to the state and can first clear the output from the
 * output-control list.
 */
#include "OutputEditing.h"

#include "OutputCaptions.h"
#include "RecordCodecs.h"
#include "ValueCodecs.h"

#include <algorithm>

namespace qel::config::OutputEditing {

namespace {

int durationLimit(int mode)
{
    return mode == ArmStatusMode ? MaxArmStatusDuration : MaxDuration;
}

bool inRange(int index, int count)
{
    return index >= 0 && index < count;
}

} // namespace

void storeOutputSetting(ConfigModel& m, int output, quint8 cr, quint16 moduleImpLength)
{
    // The low three bits of the control byte are passed as the mode that decides how the module's
    // impulse length is converted.
    m.setOutputRecord(output, {cr, quint16(ValueCodecs::impulseLengthFromModule(moduleImpLength, cr & 7))});
}

OutputRecord encodeOutput(const ConfigModel& m, int output)
{
    const OutputState& s = m.outputState(output);
    return {RecordCodecs::encodeOutputCr(s.flags),
            quint16(ValueCodecs::impulseLengthToModule(s.durationSeconds, s.flags.mode))};
}

QList<int> offeredOutputModes(const ConfigModel& m)
{
    // The modes offered depend on the model's alarm system mode: 0, 4 and 5 when it is set, 0 to 3
    // otherwise.
    return m.alarmSystemMode() ? QList<int>{0, 4, 5} : QList<int>{0, 1, 2, 3};
}

void showOutput(ConfigModel& m, int output)
{
    if (!inRange(output, ConfigModel::OutputCount))
        return;
    const OutputRecord& r = m.outputRecord(output);
    OutputState s = m.outputState(output);
    const OutputFlags f = RecordCodecs::decodeOutputCr(r.cr);
    // If the current set does not offer the record's mode, the state keeps its old mode, while
    // pulse, siren confirmation and inversion always come from the record.
    if (offeredOutputModes(m).contains(f.mode))
        s.flags.mode = f.mode;
    s.flags.pulse = f.pulse;
    s.flags.sirenConfirmation = f.sirenConfirmation;
    s.flags.inversion = f.inversion;
    // The mode's maximum is a rule of the mode; a duration below the picker's least (0) is the module's own
    // value, shown as it is and kept until the user changes it.
    s.durationSeconds = std::min(int(r.impulseLength), durationLimit(s.flags.mode));
    m.setOutputState(output, s);
}

QByteArray outputName(const ConfigModel& m, int output)
{
    return m.name(NameList::Partitions, output + FirstOutputNameSlot);
}

void setOutputName(ConfigModel& m, int output, const QByteArray& value)
{
    m.setName(NameList::Partitions, output + FirstOutputNameSlot, value);
}

int maxDuration(const ConfigModel& m, int output)
{
    // An output outside the range gets the Manual mode's limit.
    return durationLimit(inRange(output, ConfigModel::OutputCount) ? m.outputState(output).flags.mode : ManualMode);
}

void setDuration(ConfigModel& m, int output, int seconds)
{
    if (!inRange(output, ConfigModel::OutputCount))
        return;
    OutputState s = m.outputState(output);
    // The lower bound here is 1, unlike showOutput, which caps the duration only from above.
    s.durationSeconds = std::clamp(seconds, 1, maxDuration(m, output));
    m.setOutputState(output, s);
}

} // namespace qel::config::OutputEditing

namespace qel::config::OutputEditing {

bool pulseOnly(int mode)
{
    return mode >= 1 && mode <= SirenMode;
}

QList<int> controllingEntries(const ConfigModel& m, int output)
{
    QList<int> entries;
    if (!inRange(output, ConfigModel::OutputCount))
        return entries;
    for (int p = 0; p < ConfigModel::PgmNumberCount; ++p) {
        if (m.pgmOutputs(p)[output])
            entries << p;
    }
    return entries;
}

void removeFromControlList(ConfigModel& m, int output)
{
    // Each controlling entry loses this output's bit, and an entry left with no output also loses
    // its number.
    for (int p : controllingEntries(m, output)) {
        const int entry = ConfigModel::UserNumberCount + p;
        PgmOutputs outputs = m.pgmOutputs(p);
        outputs[output] = false;
        PhoneEntry e = m.phoneEntry(entry);
        // Bits other than the four outputs' are kept as they came.
        e.cr = quint8((e.cr & ~RecordCodecs::encodePgmOutputs({true, true, true, true})) |
                      RecordCodecs::encodePgmOutputs(outputs));
        if (outputs == PgmOutputs{})
            e.number.clear();
        m.setPhoneEntry(entry, e);
    }
}

void applyFunctionRule(ConfigModel& m, int output, bool readOutRunning, const RemovalQuestion& ask)
{
    if (!inRange(output, ConfigModel::OutputCount))
        return;
    OutputState s = m.outputState(output);
    // The question is asked only when a callback is given, the mode is not Manual, no read-out is
    // running and the output is offered. The callback receives the indexes of the controlling
    // entries, and removal happens only when it returns true.
    if (ask && s.flags.mode != ManualMode && !readOutRunning &&
        isOutputOffered(m.context().moduleClass(), m.number(ConfigItem::WorkMode), output)) {
        const QList<int> entries = controllingEntries(m, output);
        if (!entries.isEmpty() && ask(output, entries))
            removeFromControlList(m, output);
    }
    // Modes 1 to SirenMode force pulse on, and the duration is capped at the mode's limit whether
    // or not any entry was removed.
    if (pulseOnly(s.flags.mode))
        s.flags.pulse = true;
    s.durationSeconds = std::min(s.durationSeconds, durationLimit(s.flags.mode));
    m.setOutputState(output, s);
}

} // namespace qel::config::OutputEditing
