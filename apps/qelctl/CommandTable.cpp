#include "CommandTable.h"

#include "LogShowCommand.h"
#include "TemplateCheckCommand.h"
#include "TemplateShowCommand.h"

#include "DeviceOptions.h"
#include "InfoCommand.h"
#include "ReadoutCommand.h"
#include "ReadCommand.h"
#include "ResetCommand.h"
#include "WriteCommand.h"

namespace qelctl {

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    // Each command adds itself here.
    commands.push_back(std::make_unique<InfoCommand>());
    commands.push_back(std::make_unique<ReadoutCommand>());
    commands.push_back(std::make_unique<TemplateShowCommand>());
    commands.push_back(std::make_unique<TemplateCheckCommand>());
    commands.push_back(std::make_unique<LogShowCommand>());
    commands.push_back(std::make_unique<ReadCommand>());
    commands.push_back(std::make_unique<WriteCommand>());
    commands.push_back(std::make_unique<ResetCommand>());
    return commands;
}

Command* findCommand(const std::vector<std::unique_ptr<Command>>& commands, QStringList& args)
{
    // The command words are the first words that are neither options nor option values.
    QList<qsizetype> wordAt;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (isValueOption(args[i]))
            ++i;
        else if (!args[i].startsWith(QLatin1String("--")))
            wordAt << i;
    }
    Command* best = nullptr;
    qsizetype bestWords = 0;
    for (const auto& command : commands) {
        const QStringList words = command->name();
        if (words.size() > wordAt.size() || words.size() <= bestWords)
            continue;
        bool match = true;
        for (qsizetype w = 0; w < words.size() && match; ++w)
            match = args[wordAt[w]] == words[w];
        if (match) {
            best = command.get();
            bestWords = words.size();
        }
    }
    for (qsizetype w = bestWords - 1; w >= 0; --w)
        args.removeAt(wordAt[w]);
    return best;
}

int run(QStringList args, QTextStream& out, QTextStream& err)
{
    const auto commands = allCommands();
    Command* command = findCommand(commands, args);
    if (!command) {
        err << "usage: qelctl [--emulate PRODUCT | --hid-socket PATH] COMMAND [options]\n\ncommands:\n";
        for (const auto& c : commands)
            err << "  " << c->name().join(QLatin1Char(' ')).leftJustified(18) << c->summary() << "\n";
        err.flush();
        return UsageError;
    }
    return command->execute(args, out, err);
}

} // namespace qelctl
