#pragma once

#include "ReadingCommand.h"

namespace qelctl {

// Reads the module, loads a template, runs the three checks of the full write (exit 1 with their
// messages), writes, and verifies in the module's form what was sent against the verifying read-out
// (differences printed, exit 3). User numbers the module keeps although the template has none are a
// mismatch too, unless --clear-unused-numbers empties them afterwards.
class WriteCommand : public ReadingCommand
{
public:
    QStringList name() const override { return {QStringLiteral("write")}; }
    QString summary() const override { return QStringLiteral("write a template and verify it"); }
    void addOptions(QCommandLineParser& parser) const override;

protected:
    struct Outcome
    {
        qel::loader::Verification verification;
        QList<int> cleared; // user numbers emptied afterwards
        QString error;      // the write failed: exitCode says how
        int exitCode = Success;
    };

    // The full write of the template already applied, its verification, and the clearing of the user numbers
    // the module kept (when asked). Used by provision as well.
    Outcome writeAndVerify(Job& job, const QList<QByteArray>& keys, bool clearUnused, QTextStream& err) const;
    // --clear-unused-numbers (write and provision).
    static const QCommandLineOption& clearUnusedOption();

    int report(Job& job, const Outcome& outcome, const QString& templatePath, const QCommandLineParser& options,
               QTextStream& out) const;

    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
