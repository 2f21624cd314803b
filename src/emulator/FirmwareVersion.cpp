#include "FirmwareVersion.h"

#include "protocol/FirmwareVersion.h"

namespace qel::emu {

int FirmwareVersion::parse(const QString& productString)
{
    // The link reads the product string as 8-bit text; so does the module.
    return protocol::parseFirmwareVersion(productString.toLatin1());
}

} // namespace qel::emu
