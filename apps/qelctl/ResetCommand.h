#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// The factory reset with names and phrases, then a verifying read-out.
class ResetCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("reset")}; }
    QString summary() const override { return QStringLiteral("set the module to factory settings and verify them"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
