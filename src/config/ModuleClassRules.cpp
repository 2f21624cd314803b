/*
 * Makes the two call boxes unavailable on a compact module and available again on any other.
 */
#include "ModuleClassRules.h"

namespace qel::config::ModuleClassRules {

void apply(const ModuleClass& moduleClass, UserFlagPanel& panel)
{
    panel.setUnavailable(UserFlagPanel::Box::CallOnAlarm, moduleClass.compactModule);
    panel.setUnavailable(UserFlagPanel::Box::MandatoryCall, moduleClass.compactModule);
}

} // namespace qel::config::ModuleClassRules
