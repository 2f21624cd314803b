#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace qel::files {

QString AtomicFile::failureCause(int errorNumber, const QString& systemText)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("no space left on the disk");
    case EFBIG:
        return QStringLiteral("the file would be too large (file size limit)");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    default:
        break;
    }
    // Qt leaves "Unknown error" when the failing call did not set its own text.
    if (!systemText.isEmpty() && systemText != QStringLiteral("Unknown error"))
        return systemText;
    if (errorNumber != 0)
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    return QStringLiteral("the write failed");
}

QString AtomicFile::save(const QString& path, const QByteArray& content, Permissions permissions)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        return QStringLiteral("cannot create folder %1").arg(folder.absolutePath());
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureCause(errno, file.errorString());
    // Set on the temporary file before any byte is in it, so the content is never readable by others.
    errno = 0;
    if (permissions && !file.setPermissions(*permissions)) {
        const QString why = failureCause(errno, file.errorString());
        file.cancelWriting();
        return why;
    }
    // commit() does not report a failed final write (a short write on a full disk or over a size limit
    // was seen to replace the old file with a truncated one), so every byte is flushed and checked first.
    errno = 0;
    if (file.write(content) != content.size() || !file.flush()) {
        const int writeError = errno;
        const QString why = failureCause(writeError, file.errorString());
        file.cancelWriting();
        return why;
    }
    errno = 0;
    if (!file.commit())
        return failureCause(errno, file.errorString());
    return {};
}

bool AtomicFile::write(const QString& path, const QByteArray& content, QString* error, Permissions permissions)
{
    const QString cause = save(path, content, permissions);
    if (cause.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("cannot save %1: %2").arg(path, cause);
    return false;
}

} // namespace qel::files
