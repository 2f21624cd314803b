#pragma once
// The six inputs between their records (as the module holds them) and their editing state (as the controls
// show them): encoding, showing, and the event choice with its element slots.

#include "ConfigModel.h"

namespace qel::config::InputEditing {

// EncodeInput: the record as the controls give it (the SMS text is the record's).
InputRecord EncodeInput(const ConfigModel& model, int input);
// ShowInput: the controls from the record.
void ShowInput(ConfigModel& model, int input);
// The data part of an event change: restore and 24H defaults, element slots, custom fields.
void selectInputEvent(ConfigModel& model, int input, int eventIndex);

} // namespace qel::config::InputEditing
