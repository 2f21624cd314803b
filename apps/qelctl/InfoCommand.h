#pragma once

#include "Command.h"

namespace qelctl {

// Shows the connected module's product, serial and firmware version.
class InfoCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("info")}; }
    QString summary() const override { return QStringLiteral("product, serial and firmware version of the module"); }
    int execute(const QStringList& args, QTextStream& out, QTextStream& err) override;
};

} // namespace qelctl
