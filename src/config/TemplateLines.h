#pragma once
// The key lookup of a template: a value is the text after the first "=" of the first line whose key (the part
// before that "=") equals the wanted key without regard to case. A missing key gives the empty value.

#include <QByteArray>
#include <QHash>
#include <QList>

namespace qel::config {

class TemplateLines
{
public:
    explicit TemplateLines(const QList<QByteArray>& lines);

    QByteArray value(const QByteArray& key) const;
    bool contains(const QByteArray& key) const;

    // A line's key: the part before its first "=", or the whole line without one.
    static QByteArray keyOf(const QByteArray& line);
    // A line's value: the part after its first "=", empty without one.
    static QByteArray valueOf(const QByteArray& line);
    // The value of the first line whose key is exactly `key` (case counts), empty when no line has it.
    static QByteArray valueIn(const QList<QByteArray>& lines, const QByteArray& key);

private:
    QHash<QByteArray, QByteArray> m_values; // lower-cased key -> value of its first line
};

} // namespace qel::config
