#include "PhraseText.h"

#include <QList>
#include <algorithm>

namespace qel::lang {

QByteArray helpCaption(const QByteArray& phrase)
{
    const qsizetype at = phrase.indexOf('\\');
    return at < 0 ? phrase : phrase.left(at);
}

QByteArray helpLines(const QByteArray& phrase)
{
    const qsizetype at = phrase.indexOf('\\');
    if (at < 0)
        return {};
    return phrase.mid(at + 1).split('\\').join("\n\r");
}

QByteArray replaceText(const QByteArray& text, const QByteArray& find, const QByteArray& put)
{
    if (find.isEmpty())
        return text;
    QByteArray result = text;
    if (put.contains(find))
        return result.replace(find, put);
    // Some pairs keep forming new occurrences for ever, or grow the text without end; these limits stop
    // them while chains that end (a quadratic number of swaps, a text growing several times) run out.
    const qsizetype textRoom = text.size() + 1;
    const qsizetype putRoom = put.size() + 1;
    const qsizetype maxReplacements = 4 * textRoom * textRoom * putRoom;
    const qsizetype maxSize = 16 * textRoom * putRoom;
    qsizetype at = result.indexOf(find);
    for (qsizetype n = 0; at >= 0 && n < maxReplacements && result.size() <= maxSize; ++n) {
        result.replace(at, find.size(), put);
        // Nothing before the replaced part matched, so a new occurrence overlaps it: searching from
        // there finds the same first occurrence as a search from the start.
        at = result.indexOf(find, std::max<qsizetype>(0, at - find.size() + 1));
    }
    return result;
}

} // namespace qel::lang
