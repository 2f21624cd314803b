#pragma once
// A file the user names for output (read --template, --summary-pdf) goes into a folder that exists: a
// mistyped path is refused rather than made, folders and all (as root anywhere on the system).

#include <QString>

#include <optional>

namespace qelctl {

// "cannot save PATH: the folder DIR does not exist", or nothing when the folder is there.
std::optional<QString> outputPathProblem(const QString& path);

} // namespace qelctl
