#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// The factory reset with names and phrases, then a verifying read-out.
class ResetCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("reset")}; }
    QString summary() const override
    {
        return QStringLiteral("set the module to factory settings (--yes [--password P])");
    }
    int execute(const QStringList& args, QTextStream& out, QTextStream& err) override;
};

} // namespace qelctl
