#pragma once

#include "WriteCommand.h"

#include <functional>

namespace qelctl {

// Batch programming at the bench: waits for a module, writes and verifies the template, logs the module,
// asks for its removal, waits for it and goes on with the next, until --count modules or an interrupt.
// An interrupt during a write lets that write finish; a second one ends at once, the module logged as
// incomplete.
class ProvisionCommand : public WriteCommand
{
public:
    QStringList name() const override { return {QStringLiteral("provision")}; }
    QString summary() const override { return QStringLiteral("write a template to one module after another"); }
    void addOptions(QCommandLineParser& parser) const override;

    // Points where tests act as the person at the bench does; empty in the program.
    struct Hooks
    {
        std::function<void()> writing;   // a module's write is about to start
        std::function<void()> unplug;    // the user was told to remove the module
        std::function<void()> endAtOnce; // instead of ending the process on a second interrupt
    };
    static Hooks& hooks();

protected:
    int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
            QTextStream& err) override;
};

} // namespace qelctl
