#include "SecurityOptions.h"

namespace qel::config::SecurityOptions {

void setUsbPasswordOn(ConfigModel& m, bool on)
{
    m.setFlag(ConfigItem::UsbPasswordOn, on);
    if (on)
        m.setFlag(ConfigItem::ProtectGprsSettings, false);
}

void setProtectGprsSettings(ConfigModel& m, bool on)
{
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
