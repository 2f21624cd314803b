#pragma once
// The two password options of the security settings: "Use password on USB connect" takes the place of
// "Use password to prevent GPRS Settings changing" (the module keeps one password for both), so the two
// are never on together; the password field is used while either is on.

#include "ConfigModel.h"

namespace qel::config::SecurityOptions {

// Both on (a template or the module itself can say so): the USB password wins, as a click on it would.
void settle(ConfigModel& model);
// A click on "Use password on USB connect": switching it on switches the GPRS protection off.
void setUsbPasswordOn(ConfigModel& model, bool on);
// A click on "Use password to prevent GPRS Settings changing": refused while the USB password is on.
void setProtectGprsSettings(ConfigModel& model, bool on);

bool gprsOptionEnabled(const ConfigModel& model);
bool passwordEnabled(const ConfigModel& model);

} // namespace qel::config::SecurityOptions
