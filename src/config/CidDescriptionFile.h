#pragma once
// loadCidDescriptions: CID_Descriptions.txt, one TAB-separated description per line (name, code, group
// category, item category, restore flag, 24H flag, phrase number). Empty lines and lines starting with "/"
// are skipped. Texts are 8-bit and kept as they are.

#include "CidDescription.h"
#include "PhraseSource.h"

#include <QList>
#include <QString>

namespace qel::config {

struct CidLoadResult
{
    QList<CidDescription> descriptions;
    bool fileMissing = false; // phrase CidFileMissing: the program cannot run without the table
    QList<int> faultyLines;   // 1-based line numbers; each shows CidFileFaultyLine and the program ends after loading
    QString error;            // readable context for logs and qelctl

    bool ok() const { return !fileMissing && faultyLines.isEmpty(); }
};

class CidDescriptionFile
{
public:
    // The table holds a few hundred short lines; a larger file counts as unreadable (missing).
    static constexpr qint64 SizeLimit = 1024 * 1024;

    static CidLoadResult load(const QString& path);
    static CidLoadResult parse(const QByteArray& content);
    // Parses one line (no line break); false when its code fails the check. The description is filled anyway.
    static bool parseLine(const QByteArray& line, CidDescription* description);
    // name := caption part (before the first "\") of the description's phrase when it is not empty,
    // originalName otherwise.
    static void translate(QList<CidDescription>& descriptions, const PhraseSource& phrases);
    // Index of the description whose code equals code, -1 when none.
    static qsizetype indexOfCode(const QList<CidDescription>& descriptions, const QByteArray& code);
    static qsizetype indexOfName(const QList<CidDescription>& descriptions, const QByteArray& name);
};

inline CidLoadResult loadCidDescriptions(const QString& path)
{
    return CidDescriptionFile::load(path);
}

} // namespace qel::config
