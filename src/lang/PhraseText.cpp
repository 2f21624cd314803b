#include "PhraseText.h"

#include <QList>

namespace qel::lang {

QByteArray HelpCaption(const QByteArray& phrase)
{
    const qsizetype at = phrase.indexOf('\\');
    return at < 0 ? phrase : phrase.left(at);
}

QByteArray HelpLines(const QByteArray& phrase)
{
    const qsizetype at = phrase.indexOf('\\');
    if (at < 0)
        return {};
    return phrase.mid(at + 1).split('\\').join("\n\r");
}

QByteArray ReplaceText(const QByteArray& text, const QByteArray& find, const QByteArray& put)
{
    if (find.isEmpty())
        return text;
    QByteArray result = text;
    if (put.contains(find))
        return result.replace(find, put);
    // The bound stops a pair whose replacements keep forming new occurrences from running forever.
    const qsizetype maxReplacements = 1 + 4 * (text.size() + 1) * (put.size() + 1);
    qsizetype at = result.indexOf(find);
    for (qsizetype n = 0; at >= 0 && n < maxReplacements; ++n) {
        result.replace(at, find.size(), put);
        at = result.indexOf(find);
    }
    return result;
}

} // namespace qel::lang
