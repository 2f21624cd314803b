/*
 * Derives the class flags from case-insensitive substring tests on the product string and two
 * firmware feature checks. For a QEL4M, the RelaylessQel4m feature alone decides whether it counts
 * as compact or as relay-free.
 */
#include "ModuleClass.h"

#include "protocol/FirmwareFeatures.h"

namespace qel::config {

ModuleClass ModuleClass::fromProduct(const QByteArray& productString, int firmwareVersion)
{
    const QByteArray p = productString.toLower();
    const bool qel4m = p.contains("qel4m");
    const bool qel5 = p.contains("qel5");
    ModuleClass c;
    const bool relayless = protocol::hasFeature(firmwareVersion, protocol::Feature::RelaylessQel4m);
    const bool advanced = protocol::hasFeature(firmwareVersion, protocol::Feature::AdvancedCommunicator);
    c.compactModule = p.contains("qel3m") || (qel4m && !relayless);
    c.qel3Family = p.contains("qel3");
    c.noRelayModule = (qel4m && relayless) || qel5;
    c.advancedCapableModule = (qel4m && advanced) || qel5;
    return c;
}

} // namespace qel::config
