#pragma once

#include "Command.h"

namespace qelctl {

// qelctl log show FILE.gsl: the lines of an encrypted module log, decrypted with the log pass phrase.
class LogShowCommand : public Command
{
public:
    QStringList name() const override { return {QStringLiteral("log"), QStringLiteral("show")}; }
    QString summary() const override;
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
