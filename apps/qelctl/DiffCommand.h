#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// Reads the module and compares it with a template by the rules of the write's verification, without
// writing anything: exit 0 when the module holds what a write of the template would send, 3 otherwise.
class DiffCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("diff")}; }
    QString summary() const override { return QStringLiteral("compare the module with a template"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
