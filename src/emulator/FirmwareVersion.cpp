#include "FirmwareVersion.h"

#include "protocol/ItemTable.h"

namespace qel::emu {

int FirmwareVersion::parse(const QString& productString)
{
    int start = -1;
    for (qsizetype i = 0; i + 2 < productString.size(); ++i) {
        if (productString.at(i) == QLatin1Char('v') && productString.at(i + 1) == QLatin1Char('.')) {
            start = int(i + 2);
            break;
        }
    }
    if (start < 0)
        return protocol::DefaultFirmwareVersion;

    int value = 0;
    int digits = 0;
    for (qsizetype i = start; i < productString.size() && digits < 4; ++i) {
        const QChar c = productString.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            value = value * 10 + (c.unicode() - '0');
            ++digits;
        }
    }
    return digits > 0 ? value : protocol::DefaultFirmwareVersion;
}

} // namespace qel::emu
