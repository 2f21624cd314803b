#pragma once

#include "Command.h"

namespace qelctl {

// Lists a module's change history (every full write and factory reset, with the number of fields it
// changed), or shows what one entry changed field by field (secrets masked unless --show-secrets).
class HistoryCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("history")}; }
    QString summary() const override { return QStringLiteral("list or show a module's changes"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
