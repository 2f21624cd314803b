#pragma once
// What the connected module is: its firmware version, its class, whether its GPRS settings are locked, and
// the settings file's PSTN option. It decides how values are encoded and which rules apply, so the loader
// sets it once per connection and everyone else reads it here.

#include "ModuleClass.h"

#include <QByteArray>
#include <QObject>

namespace qel::config {

class ModuleContext : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // 0 until a module has been connected.
    int firmwareVersion() const { return m_firmwareVersion; }
    const ModuleClass& moduleClass() const { return m_class; }
    bool settingsLocked() const { return m_settingsLocked; }
    // The settings file's PSTN option: the "Put same to PSTN" boxes are shown.
    bool pstnOptionVisible() const { return m_pstnOptionVisible; }
    // Items of the protocol combos: 5 (the window's list) before any connect, then 3 from the firmware that
    // knows "Fibro", else 2.
    int protocolCount() const;

    // A module was identified: its firmware and class.
    void setModule(const QByteArray& productString, int firmwareVersion);
    // Firmware alone (tests and tools that know no product string); the class is left as it is.
    void setFirmwareVersion(int version);
    void setSettingsLocked(bool locked);
    // The same module for another model (a configuration prepared apart from the window's).
    void copyFrom(const ModuleContext& other);
    void setPstnOptionVisible(bool visible);

signals:
    void changed();

private:
    template <typename T> void assign(T& member, const T& value);

    int m_firmwareVersion = 0;
    ModuleClass m_class;
    bool m_settingsLocked = false;
    bool m_pstnOptionVisible = false;
};

} // namespace qel::config
