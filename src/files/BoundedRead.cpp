/*
 * Reads a whole file in 64 KiB pieces and stops as soon as more than the limit has arrived. Open
 * errors, read errors and an oversized file all come back in BoundedReadResult, with the data
 * cleared on every failure.
 */
#include "BoundedRead.h"

#include <QFile>

namespace qel::files {

namespace {

constexpr qint64 Piece = 64 * 1024;

} // namespace

QString tooLargeText(qint64 limit)
{
    const qint64 mb = 1024 * 1024;
    // Whole megabytes are shown only from 1 MiB up. A limit of 16777216 reads "16 MB" and 1000
    // reads "1000 bytes", while 1.5 MiB rounds down to "1 MB".
    const QString size = limit >= mb ? QStringLiteral("%1 MB").arg(limit / mb) : QStringLiteral("%1 bytes").arg(limit);
    return QStringLiteral("larger than %1, far more than any such file holds").arg(size);
}

BoundedReadResult readBoundedFile(const QString& path, qint64 limit)
{
    BoundedReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const auto tooLarge = [&] {
        result.tooLarge = true;
        result.data.clear();
        result.error = tooLargeText(limit);
        return result;
    };
    // A regular file tells its size; a device or pipe reports 0 and is read until its end or the limit.
    if (file.size() > limit)
        return tooLarge();
    while (true) {
        // Each read asks for at most one byte past the limit. With limit 100 and 90 bytes held, it
        // requests 11, so an oversized stream is caught without reading further.
        const QByteArray piece = file.read(std::min(Piece, limit + 1 - result.data.size()));
        if (piece.isEmpty())
            break;
        result.data += piece;
        if (result.data.size() > limit)
            return tooLarge();
    }
    if (file.error() != QFileDevice::NoError) {
        result.data.clear();
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace qel::files
