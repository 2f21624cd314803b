#pragma once
// One qelctl command: its own options and an execute() that tests call in-process with captured output.

#include <QString>
#include <QStringList>
#include <QTextStream>

class QCommandLineOption;
class QCommandLineParser;

namespace qelctl {

// Exit codes shared by every command. Interrupted is the shell's code for Ctrl+C (128 + SIGINT); a write or
// reset ends with it after an interrupt, whether the write could finish or not.
enum ExitCode { Success = 0, UsageError = 1, DeviceOrFileError = 2, VerificationMismatch = 3, Interrupted = 130 };

class Command
{
public:
    virtual ~Command() = default;
    // Words that select the command, e.g. {"template", "show"}.
    virtual QStringList name() const = 0;
    virtual QString summary() const = 0;
    // Declares the command's options and arguments; its parser and its --help are built from them.
    virtual void addOptions(QCommandLineParser& parser) const = 0;

    // args: the command line after the program name, the command's words included (options may stand
    // before and after them). Parses it with the command's options, answers --help, reports usage errors,
    // and runs the command. With --json a failure that printed no document of its own prints the JSON
    // frame with its message on out as well (JsonOption.h).
    int execute(const QStringList& args, QTextStream& out, QTextStream& err);

    // The prefix of every message: "qelctl template show".
    QString label() const;

    // -h, --help: of a command, and of qelctl itself before any command.
    static const QCommandLineOption& helpOption();

protected:
    // A command whose --json writes one line per event as it goes (provision) frames its lines itself.
    virtual bool writesJsonLines() const { return false; }

    // Runs the parsed command; arguments are the words after the command's own.
    virtual int run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                    QTextStream& err) = 0;

    // Writes "qelctl NAME: problem" and where to find the options; returns UsageError.
    int usageError(QTextStream& err, const QString& problem) const;

public:
    // The parser's error text with each unknown option as it was typed ("Unknown option '--bogus'."; the
    // parser itself drops the dashes).
    static QString parseErrorText(const QCommandLineParser& parser, const QStringList& args);

protected:
    // True when arguments are as many as names (e.g. {"FILE"}); otherwise writes a usage error naming the
    // first argument too many or the first one missing.
    bool argumentsFit(const QStringList& arguments, const QStringList& names, QTextStream& err) const;

private:
    int parseAndRun(const QStringList& args, QTextStream& out, QTextStream& err);
    bool takesJson() const;
    QString helpText(const QCommandLineParser& parser) const;
};

} // namespace qelctl
