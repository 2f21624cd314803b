#include "AccessCodes.h"

#include "TextValues.h"

namespace qel::config {

AccessModes AccessCodes::evaluate(const QByteArray& code, const QByteArray& serviceCode, const QByteArray& offlineCode)
{
    const qint32 value = TextValues::parseInteger(code.trimmed()).value_or(0);
    // An access code setting that is no integer matches nothing (an empty one must not unlock on "0").
    const auto matches = [value](const QByteArray& accessCode) {
        const auto c = TextValues::parseInteger(accessCode.trimmed());
        return c && *c == value;
    };
    AccessModes modes;
    modes.serviceMode = matches(serviceCode);
    modes.showPagesBeforeConnect = matches(offlineCode);
    return modes;
}

} // namespace qel::config
