#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// qelctl log record FILE.gsl: the traffic between the module's controller and its GSM modem for a while, kept
// as the loader keeps it and saved as a module log (encrypted with the log pass phrase), for support.
class LogRecordCommand : public ReadingCommand
{
public:
    static constexpr int DefaultSeconds = 10;

    QStringList name() const override { return {QStringLiteral("log"), QStringLiteral("record")}; }
    QString summary() const override;
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
