#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// Connects, gives the password, reads every item into the configuration and prints it (secrets masked),
// prints or exports it as the loader's summary, or saves it as a template.
class ReadCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("read")}; }
    QString summary() const override
    {
        return QStringLiteral(
            "read the configuration and print it, its summary (text or PDF) or save it as a template");
    }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;

private:
    // --summary and --summary-pdf: the summary in the language of the settings.
    int writeSummary(Job& job, const QCommandLineParser& options, QTextStream& out, QTextStream& err);
};

} // namespace qelctl
