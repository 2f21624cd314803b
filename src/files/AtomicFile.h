#pragma once
// Whole-file writes through QSaveFile: the new content replaces the old file only when every byte was
// written, so a failed or interrupted save leaves the previous file intact. Every file the programs write
// goes through here.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace qel::files {

class AtomicFile
{
public:
    // The file's permissions from its first byte on; without them the file keeps those QSaveFile gives
    // (an existing file's own, a new file's from the umask).
    using Permissions = std::optional<QFileDevice::Permissions>;
    // Files that hold pass phrases, access codes or a module's settings: readable by their owner alone.
    static constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // Creates the file's folder (with its parents) when missing. On failure error is
    // "cannot save <path>: <cause>".
    static bool write(const QString& path, const QByteArray& content, QString* error = nullptr,
                      Permissions permissions = std::nullopt);
    // The same; returns the cause alone ("no space left on the disk", ...), empty on success.
    static QString save(const QString& path, const QByteArray& content, Permissions permissions = std::nullopt);

    // The cause of a failed write as a user can act on it: the system's error number when it names one
    // (full disk, size limit, quota, read-only disk), else the system's text.
    static QString failureCause(int errorNumber, const QString& systemText);
};

} // namespace qel::files
