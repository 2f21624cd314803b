/*
 * Keeps the two password flags from being on together. settle clears the GPRS protection whenever
 * the USB password is on, and both click handlers follow the same rule. The two queries derive
 * what the page enables from the flags alone.
 */
#include "SecurityOptions.h"

namespace qel::config::SecurityOptions {

void settle(ConfigModel& m)
{
    if (m.flag(ConfigItem::UsbPasswordOn))
        m.setFlag(ConfigItem::ProtectGprsSettings, false);
}

void setUsbPasswordOn(ConfigModel& m, bool on)
{
    m.setFlag(ConfigItem::UsbPasswordOn, on);
    settle(m);
}

void setProtectGprsSettings(ConfigModel& m, bool on)
{
    // Switching the protection off is always accepted. Switching it on while the USB password is
    // on leaves the flag as it was.
    if (on && m.flag(ConfigItem::UsbPasswordOn))
        return;
    m.setFlag(ConfigItem::ProtectGprsSettings, on);
}

bool gprsOptionEnabled(const ConfigModel& m)
{
    return !m.flag(ConfigItem::UsbPasswordOn);
}

bool passwordEnabled(const ConfigModel& m)
{
    return m.flag(ConfigItem::UsbPasswordOn) || m.flag(ConfigItem::ProtectGprsSettings);
}

} // namespace qel::config::SecurityOptions
