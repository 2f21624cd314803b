#pragma once
// One qelctl command: its own options and an execute() that tests call in-process with captured output.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace qelctl {

// Exit codes shared by every command.
enum ExitCode { Success = 0, UsageError = 1, DeviceOrFileError = 2, VerificationMismatch = 3 };

class Command
{
public:
    virtual ~Command() = default;
    // Words that select the command, e.g. {"template", "show"}.
    virtual QStringList name() const = 0;
    virtual QString summary() const = 0;
    // args: everything after the command's words; global options (--emulate, --hid-socket) included.
    virtual int execute(const QStringList& args, QTextStream& out, QTextStream& err) = 0;
};

} // namespace qelctl
