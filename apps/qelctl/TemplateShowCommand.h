#pragma once

#include "Command.h"

namespace qelctl {

// qelctl template show FILE [--show-secrets]: the decrypted lines of a template, secret values masked.
class TemplateShowCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("template"), QStringLiteral("show")}; }
    QString summary() const override;
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
