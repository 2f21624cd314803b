#pragma once

#include "Command.h"

namespace qelctl {

// Runs the read-out walk and prints every answer as it arrives (passwords, PINs and keys masked unless
// --show-secrets), then the item count and the time taken.
class ReadoutCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("readout")}; }
    QString summary() const override { return QStringLiteral("read every item of the module and print the answers"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
