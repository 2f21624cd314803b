#pragma once
// Applying a work mode. Besides what the pages show, it decides values: every input and output function
// and every input event go back to their lists' first items, "Change arm state on short call" is offered in
// the Alarm System mode only, and the first user is selected. The read-out and a template load apply the
// mode before they show the inputs and outputs again, so only a mode changed by the user loses functions.

#include "ConfigModel.h"
#include "UserFlagPanel.h"

namespace qel::config::WorkModeRules {

void apply(ConfigModel& model, UserFlagPanel& panel, int mode);

} // namespace qel::config::WorkModeRules
