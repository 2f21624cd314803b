#pragma once

#include "Command.h"

namespace qelctl {

// qelctl template check FILE: loads the template into a configuration as the loader does and reports the
// first error with the loader's message.
class TemplateCheckCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("template"), QStringLiteral("check")}; }
    QString summary() const override;
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
