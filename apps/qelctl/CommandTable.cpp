/*
 * Builds the table of every qelctl command and sends a command line to one of them. run() first
 * parses the line with a parser that knows only the device options, --help and --version, and
 * treats everything from the first non-option word on as positional, so the command's words can be
 * picked out. findCommand() then chooses the command whose name is the longest prefix of those
 * words, and that command's execute() parses the whole argument list again. When no command
 * matches, run() prints the full usage, the usage of a group such as "template", or an
 * unknown-command error.
 */
#include "CommandTable.h"

#include "LogRecordCommand.h"
#include "LogShowCommand.h"
#include "TemplateCheckCommand.h"
#include "TemplateNewCommand.h"
#include "TemplateShowCommand.h"

#include "DeviceOptions.h"
#include "DevicesCommand.h"
#include "DiffCommand.h"
#include "HistoryCommand.h"
#include "InfoCommand.h"
#include "ProvisionCommand.h"
#include "QelVersion.h"
#include "ReadCommand.h"
#include "ReadoutCommand.h"
#include "ResetCommand.h"
#include "WriteCommand.h"

#include <QCommandLineParser>

namespace qelctl {

// Each call makes new command objects. Their order here is the order in which writeUsage() lists
// them.
std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    // Each command adds itself here.
    commands.push_back(std::make_unique<DevicesCommand>());
    commands.push_back(std::make_unique<InfoCommand>());
    commands.push_back(std::make_unique<ReadoutCommand>());
    commands.push_back(std::make_unique<TemplateShowCommand>());
    commands.push_back(std::make_unique<TemplateCheckCommand>());
    commands.push_back(std::make_unique<TemplateNewCommand>());
    commands.push_back(std::make_unique<LogShowCommand>());
    commands.push_back(std::make_unique<LogRecordCommand>());
    commands.push_back(std::make_unique<ReadCommand>());
    commands.push_back(std::make_unique<WriteCommand>());
    commands.push_back(std::make_unique<ResetCommand>());
    commands.push_back(std::make_unique<DiffCommand>());
    commands.push_back(std::make_unique<ProvisionCommand>());
    commands.push_back(std::make_unique<HistoryCommand>());
    return commands;
}

Command* findCommand(const std::vector<std::unique_ptr<Command>>& commands, const QStringList& words)
{
    Command* best = nullptr;
    for (const auto& command : commands) {
        const QStringList name = command->name();
        // The longest prefix wins. With commands named {"template"} and {"template", "show"}, the
        // words {"template", "show", "X"} pick the second, because 2 > 1. The strict > keeps the
        // earlier command on a tie. Words shorter than a name never match it, because mid() then
        // returns fewer words than the name has.
        if (words.mid(0, name.size()) == name && (!best || name.size() > best->name().size()))
            best = command.get();
    }
    return best;
}

namespace {

void writeUsage(const std::vector<std::unique_ptr<Command>>& commands, QTextStream& stream)
{
    stream << "usage: qelctl [--emulate PRODUCT | --hid-socket PATH...] [--device SERIAL|PORT] COMMAND [options]\n"
              "       qelctl COMMAND --help\n"
              "       qelctl --version\n\ncommands:\n";
    for (const auto& c : commands)
        stream << "  " << c->name().join(QLatin1Char(' ')).leftJustified(18) << c->summary() << "\n";
    stream.flush();
}

// "qelctl template" alone: the commands of the group, as "git remote" lists its own. False for no group.
bool writeGroupUsage(const std::vector<std::unique_ptr<Command>>& commands, const QString& group, QTextStream& stream)
{
    QStringList lines;
    for (const auto& c : commands) {
        // Only names of more than one word count. A single-word name equal to the group would
        // already have been found by findCommand().
        if (c->name().size() > 1 && c->name().first() == group)
            lines << QStringLiteral("  ") + c->name().join(QLatin1Char(' ')).leftJustified(18) + c->summary();
    }
    if (lines.isEmpty())
        return false;
    stream << "usage: qelctl " << group << " COMMAND [options]\n"
           << "       qelctl " << group << " COMMAND --help\n\ncommands:\n"
           << lines.join(QLatin1Char('\n')) << "\n";
    stream.flush();
    return true;
}

} // namespace

int run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const auto commands = allCommands();
    // Before the command's words only the device options, --help and --version may stand; the command's
    // own parser then reads the whole line, so the device options may also follow the words.
    QCommandLineParser global;
    // Once the first word that is not an option is seen, every later token is positional. This
    // lets a command's own options, such as --json after "devices", pass this parser without being
    // reported as unknown.
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("show the version and exit"));
    global.addOptions({Command::helpOption(), version});
    addDeviceOptions(global);
    // QCommandLineParser expects the program name first, so it is added in front. Parsing fails
    // mainly on an unknown option before the command's words.
    if (!global.parse(QStringList{QStringLiteral("qelctl")} + args)) {
        err << "qelctl: " << Command::parseErrorText(global, args) << "\n";
        if (!global.unknownOptionNames().isEmpty())
            err << "Before the command only the device options may stand.\n";
        writeUsage(commands, err);
        return UsageError;
    }
    if (global.isSet(version)) {
        out << "qelctl " << QEL_VERSION << "\n";
        out.flush();
        return Success;
    }
    const QStringList words = global.positionalArguments();
    // The command gets args, not words, so options typed before its words are read again by its
    // own parser. "qelctl --help devices" and "qelctl devices --help" both reach that command's
    // help this way.
    if (Command* command = findCommand(commands, words))
        return command->execute(args, out, err);
    // --help with no words prints the usage on out and succeeds. --help with words that match
    // nothing falls through to the error below.
    if (global.isSet(Command::helpOption()) && words.isEmpty()) {
        writeUsage(commands, out);
        return Success;
    }
    // "qelctl template" alone prints the group's commands on out and ends with Success, not with a
    // usage error.
    if (!words.isEmpty() && writeGroupUsage(commands, words.first(), out))
        return Success;
    if (!words.isEmpty())
        err << "qelctl: unknown command " << words.first() << "\n";
    // This path is also taken for an empty command line: the usage goes to err with UsageError.
    writeUsage(commands, err);
    return UsageError;
}

} // namespace qelctl
