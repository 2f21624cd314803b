#pragma once

#include "Command.h"

#include <memory>
#include <vector>

namespace qelctl {

std::vector<std::unique_ptr<Command>> allCommands();

// The command whose words start words (the longest such); nullptr when none matches.
Command* findCommand(const std::vector<std::unique_ptr<Command>>& commands, const QStringList& words);

// Runs qelctl with the given arguments (without the program name). Used by main() and by tests.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace qelctl
