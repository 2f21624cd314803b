#include "CommandTable.h"

namespace qelctl {

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    // Each command adds itself here.
    return commands;
}

Command* findCommand(const std::vector<std::unique_ptr<Command>>& commands, QStringList& args)
{
    Command* best = nullptr;
    qsizetype bestWords = 0;
    for (const auto& command : commands) {
        const QStringList words = command->name();
        // Global options may stand before the command words: match the first non-option words.
        QStringList positional;
        for (const QString& a : args) {
            if (positional.size() == words.size())
                break;
            if (!a.startsWith(QLatin1String("--")))
                positional << a;
        }
        if (positional == words && words.size() > bestWords) {
            best = command.get();
            bestWords = words.size();
        }
    }
    if (best) {
        for (const QString& w : best->name())
            args.removeOne(w);
    }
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
