#pragma once
// The six inputs between their records (as the module holds them) and their editing state (as the controls
// show them): encoding, showing, and the event choice with its element slots.

#include "ConfigModel.h"

namespace qel::config::InputEditing {

// encodeInput: the record as the controls give it (the SMS text is the record's).
InputRecord encodeInput(const ConfigModel& model, int input);
// showInput: the controls from the record.
void showInput(ConfigModel& model, int input);
// The data part of an event change: restore and 24H defaults, element slots, custom fields.
void selectInputEvent(ConfigModel& model, int input, int eventIndex);

// An input whose described event allows no restore does not report one (the box is hidden and unchecked).
void settleRestore(ConfigModel& model, int input);
// The event list's last item, a custom event (its code, group and zone typed in), is offered in the Alarm
// System mode and wherever the event the module holds for the input matches no description, so that what
// the module holds is shown and kept rather than lost to the first description.
bool customEventOffered(const ConfigModel& model, int input);
// The input's event is that custom item.
bool customEventChosen(const ConfigModel& model, int input);
// The input has an event to report: a description, or a custom event whose event code is not 000 (no
// Contact ID event has that code; an empty block holds it).
bool hasEvent(const ConfigModel& model, int input);

// The input functions (CR bits 0 to 2) by number.
enum Function { NotUsed = 0, SendCid = 1, SendSms = 2, FourthFunction = 3 };
// The input's sensitivity: the record holds it in units of one step.
inline constexpr int MinSensitivityMs = 400;
inline constexpr int MaxSensitivityMs = 2500;
inline constexpr int SensitivityStepMs = 100;
// The longest no-reaction time the module holds (18:12:15).
inline constexpr int MaxNoReactionSeconds = 65535;
// A no-reaction time as the time picker gives it: above the maximum it becomes the maximum, below zero 0.
void setNoReactionTime(ConfigModel& model, int input, int seconds);
// The warning beside a "Send SMS" input: no user number has "Alarm SMS", so nobody would get its SMS.
bool alarmSmsWarning(const ConfigModel& model, int input);

} // namespace qel::config::InputEditing
