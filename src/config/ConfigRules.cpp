#include "ConfigRules.h"

#include "InputEditing.h"
#include "ModuleClassRules.h"
#include "OutputEditing.h"
#include "SecurityOptions.h"
#include "WorkModeRules.h"

namespace qel::config::ConfigRules {

void settle(ConfigModel& m, UserFlagPanel& panel)
{
    // The panel's unavailable boxes follow the module the model describes (a panel of a headless load has
    // not seen the connect).
    ModuleClassRules::apply(m.context().moduleClass(), panel);
    WorkModeRules::settle(m, panel);
    SecurityOptions::settle(m);
    for (int i = 0; i < ConfigModel::InputCount; ++i)
        InputEditing::settleRestore(m, i);
    for (int o = 0; o < ConfigModel::OutputCount; ++o)
        OutputEditing::applyFunctionRule(m, o, true);
    panel.settleEntries();
}

} // namespace qel::config::ConfigRules
