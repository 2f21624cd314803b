#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// Connects, gives the password, reads every item into the configuration and prints it (secrets masked) or
// saves it as a template.
class ReadCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("read")}; }
    QString summary() const override
    {
        return QStringLiteral("read the configuration ([--template OUT.tpl] [--password P] [--show-secrets])");
    }
    int execute(const QStringList& args, QTextStream& out, QTextStream& err) override;
};

} // namespace qelctl
