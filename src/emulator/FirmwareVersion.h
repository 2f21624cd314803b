#pragma once
// The firmware version a module announces in its USB product string ("QEL4M v.4005").

#include <QString>

namespace qel::emu {

class FirmwareVersion
{
public:
    // The digits after the first "v." (lower-case v, the '.' not last), other characters skipped, at most
    // four of them; DefaultFirmwareVersion when there is no "v." or no digit.
    static int parse(const QString& productString);
};

} // namespace qel::emu
