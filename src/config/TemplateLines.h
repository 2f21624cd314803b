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

private:
    QHash<QByteArray, QByteArray> m_values; // lower-cased key -> value of its first line
};

} // namespace qel::config
