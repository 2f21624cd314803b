/*
 * Holds the connected module's firmware version, class and two flags, and emits changed only when
 * a setter actually alters a value. setModule compares class and firmware together, so one
 * identification gives at most one signal. copyFrom always emits, even when nothing differs.
 * protocolCount is derived from the firmware, and 0 counts as not yet connected.
 */
#include "ModuleContext.h"

#include "protocol/FirmwareFeatures.h"

namespace qel::config {

namespace {

constexpr int ProtocolsBeforeConnect = 5;
constexpr int ProtocolsWithFibro = 3;
constexpr int ProtocolsWithoutFibro = 2;

} // namespace

// The equality check comes first, so listeners are not told about a value being set to what it
// already was.
template <typename T> void ModuleContext::assign(T& member, const T& value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
}

int ModuleContext::protocolCount() const
{
    if (m_firmwareVersion == 0)
        return ProtocolsBeforeConnect;
    return protocol::hasFeature(m_firmwareVersion, protocol::Feature::FibroProtocol) ? ProtocolsWithFibro
                                                                                     : ProtocolsWithoutFibro;
}

void ModuleContext::setModule(const QByteArray& productString, int firmwareVersion)
{
    const ModuleClass moduleClass = ModuleClass::fromProduct(productString, firmwareVersion);
    // A reconnect to the same module with the same firmware stays silent.
    if (m_class == moduleClass && m_firmwareVersion == firmwareVersion)
        return;
    m_class = moduleClass;
    m_firmwareVersion = firmwareVersion;
    emit changed();
}

void ModuleContext::copyFrom(const ModuleContext& other)
{
    m_class = other.m_class;
    m_firmwareVersion = other.m_firmwareVersion;
    // The settings lock and the PSTN option are copied too, not only what setModule sets.
    m_settingsLocked = other.m_settingsLocked;
    m_pstnOptionVisible = other.m_pstnOptionVisible;
    emit changed();
}

void ModuleContext::setFirmwareVersion(int version)
{
    assign(m_firmwareVersion, version);
}

void ModuleContext::setSettingsLocked(bool locked)
{
    assign(m_settingsLocked, locked);
}

void ModuleContext::setPstnOptionVisible(bool visible)
{
    assign(m_pstnOptionVisible, visible);
}

} // namespace qel::config
