#pragma once
// Whole-file reads with a size limit. Each reader passes a limit far above any real file of its kind, so
// that a wrong file (a disk image, /dev/zero, a FIFO that never ends) gives a message instead of filling
// the memory.

#include <QByteArray>
#include <QString>

namespace qel::files {

struct BoundedReadResult
{
    bool ok = false;
    bool tooLarge = false; // the file holds more than the limit (nothing beyond it was read)
    QByteArray data;
    QString error; // the cause alone ("No such file or directory", "larger than 16 MB, ..."), when !ok
};

// Reads at most limit bytes; a file with more fails with tooLarge. Devices and pipes, whose size is not
// known beforehand, are read piece by piece and stopped one byte beyond the limit.
BoundedReadResult readBoundedFile(const QString& path, qint64 limit);

// "larger than 16 MB, far more than any such file holds": the text of a tooLarge failure.
QString tooLargeText(qint64 limit);

} // namespace qel::files
