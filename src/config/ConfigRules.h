#pragma once
// The rules that a click applies, held over the whole configuration. A click keeps them one control at a
// time; a read-out, a template load and a factory reset replace many values at once and run them all here,
// so that what the pages show, the summary says and the write sends is a state a click could have left:
// - "Use password on USB connect" on turns "Use password to prevent GPRS Settings changing" off;
// - every user number's flags as the users page's rules leave them (the module class's and the work mode's
//   unavailable boxes, "Mandatory Call", "SMS backup", the smartphone type);
// - the Advanced communicator mode's inputs 5 and 6 and output "OC 2" at their first function;
// - no restore on an input whose event allows none;
// - each output's function rule ("Pulse" for the functions that only pulse, the "Arm Status" duration).
// The question whether output-control numbers lose an output is not asked here: it belongs to the moment
// the outputs are shown again.

#include "ConfigModel.h"
#include "UserFlagPanel.h"

namespace qel::config::ConfigRules {

void settle(ConfigModel& model, UserFlagPanel& panel);

} // namespace qel::config::ConfigRules
