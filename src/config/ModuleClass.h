#pragma once
// What kind of module is connected, decided at every connect from its USB product string and firmware
// version. The flags choose which pages, inputs, outputs and options are offered and what the write
// sequences send.

#include <QByteArray>

namespace qel::config {

struct ModuleClass
{
    bool compactModule = false;         // QEL3M, or QEL4M below firmware 3000
    bool qel3Family = false;            // every QEL3, QEL3M included
    bool noRelayModule = false;         // QEL4M from 3000, QEL5
    bool advancedCapableModule = false; // QEL4M from 4000, QEL5
    bool operator==(const ModuleClass&) const = default;

    // Plain substring tests on the lower-case product string.
    static ModuleClass fromProduct(const QByteArray& productString, int firmwareVersion);
};

} // namespace qel::config
