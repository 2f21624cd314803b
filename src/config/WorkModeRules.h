#pragma once
// Applying a work mode. Besides what the pages show, it decides values: every input and output function
// and every input event go back to their lists' first items, "Change arm state on short call" is offered in
// the Alarm System mode only, and the first user is selected. The read-out and a template load apply the
// mode before they show the inputs and outputs again, so only a mode changed by the user loses functions.

#include "ConfigModel.h"
#include "UserFlagPanel.h"

namespace qel::config::WorkModeRules {

void apply(ConfigModel& model, UserFlagPanel& panel, int mode);
// What the mode holds whatever the records say: the boxes it offers on the flag panel, and in the Advanced
// communicator mode inputs 5 and 6 "Not Used" and output "OC 2" at its first function (their groups are
// hidden there).
void settle(ConfigModel& model, UserFlagPanel& panel);
// The access PIN for all users can be seen and edited (the users page's PIN panel) in the Communicator mode
// only; elsewhere the module's PIN is written back as it is.
bool accessPinOffered(const ConfigModel& model);

} // namespace qel::config::WorkModeRules
