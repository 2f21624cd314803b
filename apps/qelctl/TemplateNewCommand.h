#pragma once

#include "Command.h"

namespace qelctl {

// qelctl template new --product "QEL4M v.4005" [--from TEMPLATE] OUT: a template for a module of that
// product, prepared without the module, from its start-up values (and a template's, when given).
class TemplateNewCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("template"), QStringLiteral("new")}; }
    QString summary() const override;
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
