#pragma once

#include "Command.h"

namespace qelctl {

// qelctl log show FILE.gsl: the lines of an encrypted module log, decrypted with the log pass phrase.
class LogShowCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("log"), QStringLiteral("show")}; }
    QString summary() const override;
    int execute(const QStringList& args, QTextStream& out, QTextStream& err) override;
};

} // namespace qelctl
