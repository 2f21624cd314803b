#pragma once
// The firmware version a module announces in its USB product string ("QEL4M v.4005"). The link and the
// emulator must agree on it, since every threshold of the read-out walk compares against it.

#include "ItemTable.h"

#include <QByteArray>

namespace qel::protocol {

// The digits after the first "v." (lower-case v, the '.' not the last character), other characters
// skipped, at most four of them; DefaultFirmwareVersion when there is no "v." or no digit.
inline int parseFirmwareVersion(const QByteArray& text)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == 'v' && text[i + 1] == '.') {
            at = i + 2;
            break;
        }
    }
    if (at < 0)
        return DefaultFirmwareVersion;
    int value = 0;
    int digits = 0;
    for (qsizetype i = at; i < text.size() && digits < 4; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + (text[i] - '0');
            ++digits;
        }
    }
    return digits > 0 ? value : DefaultFirmwareVersion;
}

} // namespace qel::protocol
