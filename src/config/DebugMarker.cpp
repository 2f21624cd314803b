/*
 * Creates the empty marker file Debug/Debug.txt under the writable folder unless it already
 * exists; an existing file counts as success without being rewritten.
 */
#include "DebugMarker.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>

namespace qel::config {

QString DebugMarker::path(const QString& writableDir)
{
    return QDir(writableDir).filePath(QStringLiteral("Debug/Debug.txt"));
}

bool DebugMarker::touch(const QString& writableDir, QString* error)
{
    const QString file = path(writableDir);
    if (QFile::exists(file))
        return true;
    return files::AtomicFile::write(file, {}, error);
}

} // namespace qel::config
