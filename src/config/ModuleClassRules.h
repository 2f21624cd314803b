#pragma once
// Applying the module class to the values: a compact module offers neither "Call on Alarm" nor
// "Mandatory Call", so those boxes are marked unavailable on the users' flag panel (and held unchecked).

#include "ModuleClass.h"
#include "UserFlagPanel.h"

namespace qel::config::ModuleClassRules {

void apply(const ModuleClass& moduleClass, UserFlagPanel& panel);

} // namespace qel::config::ModuleClassRules
