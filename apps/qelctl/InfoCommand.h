#pragma once

#include "Command.h"

namespace qelctl {

// Shows the connected module's product, serial and firmware version.
class InfoCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("info")}; }
    QString summary() const override { return QStringLiteral("product, serial and firmware version of the module"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
