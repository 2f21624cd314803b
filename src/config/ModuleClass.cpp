#include "ModuleClass.h"

namespace qel::config {

ModuleClass ModuleClass::fromProduct(const QByteArray& productString, int firmwareVersion)
{
    const QByteArray p = productString.toLower();
    const bool qel4m = p.contains("qel4m");
    const bool qel5 = p.contains("qel5");
    ModuleClass c;
    c.compactModule = p.contains("qel3m") || (qel4m && firmwareVersion < 3000);
    c.qel3Family = p.contains("qel3");
    c.noRelayModule = (qel4m && firmwareVersion >= 3000) || qel5;
    c.advancedCapableModule = (qel4m && firmwareVersion >= 4000) || qel5;
    return c;
}

} // namespace qel::config
