#pragma once
// The settings value Code unlocks the service mode or the pages-before-connect mode when it equals one of
// the two access codes (compared as decimal integers; text that is no integer counts as 0).

#include <QByteArray>

namespace qel::config {

struct AccessModes
{
    bool serviceMode = false;
    bool showPagesBeforeConnect = false;
};

class AccessCodes
{
public:
    static AccessModes evaluate(const QByteArray& code, const QByteArray& serviceCode, const QByteArray& offlineCode);
};

} // namespace qel::config
