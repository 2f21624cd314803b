/*
 * Refuses an output path whose parent folder is missing; a relative path is resolved against the
 * current directory first.
 */
#include "OutputPath.h"

#include <QFileInfo>

namespace qelctl {

std::optional<QString> outputPathProblem(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return std::nullopt;
    return QStringLiteral("cannot save %1: the folder %2 does not exist").arg(path, folder);
}

} // namespace qelctl
