#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// Reads the module, loads a template, runs the three checks of the full write (exit 1 with their
// messages), writes, and compares every item the template carries with what the verifying read-out
// found (differences printed, exit 3).
class WriteCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("write")}; }
    QString summary() const override { return QStringLiteral("write a template and verify it"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
