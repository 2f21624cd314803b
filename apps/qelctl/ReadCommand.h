#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// Connects, gives the password, reads every item into the configuration and prints it (secrets masked) or
// saves it as a template.
class ReadCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("read")}; }
    QString summary() const override
    {
        return QStringLiteral("read the configuration and print it or save it as a template");
    }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
