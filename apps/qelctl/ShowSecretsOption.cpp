/*
 * Builds the --show-secrets flag once in a function-local static, so every command adds and
 * queries one and the same option object.
 */
#include "ShowSecretsOption.h"

#include <QCommandLineOption>

namespace qelctl {

const QCommandLineOption& showSecretsOption()
{
    static const QCommandLineOption option(QStringLiteral("show-secrets"),
                                           QStringLiteral("print passwords, PINs and keys instead of masking them"));
    return option;
}

} // namespace qelctl
