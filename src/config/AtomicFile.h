#pragma once
// Whole-file writes through QSaveFile: the new content replaces the old file only when everything was
// written, so a failed or interrupted save leaves the previous file intact.

#include <QByteArray>
#include <QString>

namespace qel::config {

class AtomicFile
{
public:
    // Creates the file's folder (with its parents) when missing.
    static bool write(const QString& path, const QByteArray& content, QString* error = nullptr);
};

} // namespace qel::config
