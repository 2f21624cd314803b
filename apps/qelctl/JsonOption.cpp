#include "JsonOption.h"

#include <QCommandLineOption>

namespace qelctl {

const QCommandLineOption& jsonOption()
{
    static const QCommandLineOption option(
        QStringLiteral("json"), QStringLiteral("print one JSON document (module, result, differences) instead"));
    return option;
}

} // namespace qelctl
