/*
 * Builds a lookup of template values keyed by lower-cased key for the load, and offers static
 * helpers that split a single line or search a list with case counting.
 */
#include "TemplateLines.h"

namespace qel::config {

TemplateLines::TemplateLines(const QList<QByteArray>& lines)
{
    for (const QByteArray& line : lines) {
        // A line without "=" has no key here and is skipped; the key is lower-cased so "APN" and
        // "apn" reach the same entry.
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).toLower();
        // Only a key's first line is kept: "apn=a" followed by "APN=b" gives "a".
        if (!m_values.contains(key))
            m_values.insert(key, line.mid(eq + 1));
    }
}

QByteArray TemplateLines::value(const QByteArray& key) const
{
    return m_values.value(key.toLower());
}

bool TemplateLines::contains(const QByteArray& key) const
{
    return m_values.contains(key.toLower());
}

QByteArray TemplateLines::keyOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    // Without "=" the whole line counts as the key, so valueIn can match such a line and return an
    // empty value.
    return eq < 0 ? line : line.left(eq);
}

QByteArray TemplateLines::valueOf(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    return eq < 0 ? QByteArray() : line.mid(eq + 1);
}

QByteArray TemplateLines::valueIn(const QList<QByteArray>& lines, const QByteArray& key)
{
    for (const QByteArray& line : lines) {
        if (keyOf(line) == key)
            return valueOf(line);
    }
    return {};
}

} // namespace qel::config
