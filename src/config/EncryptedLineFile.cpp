/*
 * Reads and writes a list of byte lines kept as one enciphered block. write joins the lines with
 * CR LF, passes the text through PassPhraseCipher::crypt and hands it to AtomicFile. read loads at
 * most limit bytes, passes them through the same crypt call and splits the result.
 */
#include "EncryptedLineFile.h"

#include "AtomicFile.h"
#include "PassPhraseCipher.h"

#include "BoundedRead.h"

namespace qel::config {

QByteArray EncryptedLineFile::join(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

QList<QByteArray> EncryptedLineFile::split(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\r' && c != '\n')
            continue;
        // Example: "a\r\nb\n" gives "a" at i=1 and skips the LF at 2, then gives "b" at 4. start
        // ends at 5, the size, so no empty last line is added.
        lines << text.mid(start, i - start);
        if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

EncryptedLineFile::ReadResult EncryptedLineFile::read(const QString& path, const QByteArray& passPhrase, qint64 limit)
{
    ReadResult result;
    const files::BoundedReadResult file = files::readBoundedFile(path, limit);
    if (!file.ok) {
        result.error = QStringLiteral("cannot read %1: %2").arg(path, file.error);
        return result;
    }
    const QByteArray text = PassPhraseCipher::crypt(file.data, passPhrase);
    result.lines = split(text);
    // An empty text counts as ended, so an empty file reads as zero lines and is not taken as cut
    // short.
    result.lastLineEnded = text.isEmpty() || text.endsWith('\n') || text.endsWith('\r');
    result.ok = true;
    return result;
}

bool EncryptedLineFile::write(const QString& path, const QList<QByteArray>& lines, const QByteArray& passPhrase,
                              QString* error, files::AtomicFile::Permissions permissions)
{
    return files::AtomicFile::write(path, PassPhraseCipher::crypt(join(lines), passPhrase), error, permissions);
}

} // namespace qel::config
