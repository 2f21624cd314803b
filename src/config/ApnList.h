#pragma once
// loadApnList: APN.txt lists locations ("&" name TAB Windows nation identifier) and, below each, its operators
// (name, then TAB and an APN name for each of its access points).

#include <QList>
#include <QString>
#include <QStringList>

namespace qel::config {

struct TOperator
{
    QString name;
    QStringList apns;
    bool operator==(const TOperator&) const = default;
};

struct TAPNItem
{
    QString name;
    quint16 geoId = 0;
    QList<TOperator> operators;
    bool operator==(const TAPNItem&) const = default;
};

class ApnList
{
public:
    // Far above the few hundred lines of the shipped list.
    static constexpr qint64 SizeLimit = 1024 * 1024;

    // A missing file, or one larger than the limit (with a warning), gives an empty list.
    static QList<TAPNItem> load(const QString& path);
    // A byte-order mark (UTF-8, UTF-16 LE or BE) selects Unicode; other files are 8-bit: UTF-8 when valid,
    // otherwise Windows-1252.
    static QString decode(const QByteArray& content);
    static QList<TAPNItem> parse(const QString& text);
    // Index of the location with that nation identifier, -1 when none (no preselection).
    static qsizetype indexOfGeoId(const QList<TAPNItem>& items, int geoId);
};

inline QList<TAPNItem> loadApnList(const QString& path)
{
    return ApnList::load(path);
}

} // namespace qel::config
