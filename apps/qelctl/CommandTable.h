#pragma once

#include "Command.h"

#include <memory>
#include <vector>

namespace qelctl {

std::vector<std::unique_ptr<Command>> allCommands();

// Finds the command whose words start args; removes them from args. nullptr when none matches.
Command* findCommand(const std::vector<std::unique_ptr<Command>>& commands, QStringList& args);

// Runs qelctl with the given arguments (without the program name). Used by main() and by tests.
int run(QStringList args, QTextStream& out, QTextStream& err);

} // namespace qelctl
