#pragma once
// A list of 8-bit text lines stored encrypted as a whole (PassPhraseCipher). Templates and module logs use
// this form: each line ends with CR LF, the last one too.

#include "AtomicFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qel::config {

class EncryptedLineFile
{
public:
    struct ReadResult
    {
        bool ok = false;
        QList<QByteArray> lines;
        QString error; // with the file name, when !ok
        // The writer ends every line with a line break; a text that ends inside a line was cut short.
        bool lastLineEnded = true;
    };

    // Joins the lines, each followed by CR LF.
    static QByteArray join(const QList<QByteArray>& lines);
    // Splits at CR LF, lone CR or lone LF; a final line break does not give an empty last line.
    static QList<QByteArray> split(const QByteArray& text);

    // A module log of a long run is the largest file of this form (a few MB); the limit keeps a wrong file
    // from filling the memory.
    static constexpr qint64 SizeLimit = 64 * 1024 * 1024;

    static ReadResult read(const QString& path, const QByteArray& passPhrase, qint64 limit = SizeLimit);
    // Creates the folder when missing and replaces the file atomically: on failure the old file stays.
    // permissions as AtomicFile takes them.
    static bool write(const QString& path, const QList<QByteArray>& lines, const QByteArray& passPhrase,
                      QString* error = nullptr, files::AtomicFile::Permissions permissions = std::nullopt);
};

} // namespace qel::config
