/*
 * Tracks which items of a read-out walk were answered. start() sets the firmware and clears the
 * set; answered() inserts each item as one packed key, so an item answered twice counts once.
 * missing() walks the firmware's items in walk order and returns those without a key. describe()
 * and describeRepeat() turn items into short text for error messages.
 */
#include "ReadOutCoverage.h"

#include <QStringList>

namespace qel::loader {

void ReadOutCoverage::start(int firmwareVersion)
{
    m_firmwareVersion = firmwareVersion;
    m_answered.clear();
}

void ReadOutCoverage::answered(protocol::WalkItem item)
{
    m_answered.insert(key(item));
}

QList<protocol::WalkItem> ReadOutCoverage::missing() const
{
    QList<protocol::WalkItem> out;
    protocol::forEachWalkItem(m_firmwareVersion, [&](protocol::WalkItem item) {
        if (!m_answered.contains(key(item)))
            out << item;
    });
    return out;
}

QString ReadOutCoverage::describe(const QList<protocol::WalkItem>& items, int shown)
{
    QStringList names;
    for (const protocol::WalkItem& item : items.mid(0, shown)) {
        const protocol::ReadItem* row = protocol::readItem(item.code);
        // A code with no table row is shown as a hex number.
        QString name = row ? QString::fromLatin1(row->event) : QStringLiteral("0x%1").arg(item.code, 2, 16);
        // Indexes only where the item has more than one of them.
        if (row && row->walk.lastFirst > row->walk.firstFrom)
            name += QStringLiteral(" %1").arg(item.first);
        // The second index is added when the item has a second range or walks a name list, as in
        // "OnItemName 2/5".
        if (row && (row->walk.lastSecond > 0 || row->walk.overNameList))
            name += QStringLiteral("/%1").arg(item.second);
        names << name;
    }
    QString text = names.join(QStringLiteral(", "));
    // Example: 17 items with shown 5 list five names, then " and 12 more".
    if (items.size() > shown)
        text += QStringLiteral(" and %1 more").arg(items.size() - shown);
    return text;
}

QString ReadOutCoverage::describeRepeat(protocol::WalkItem answered, protocol::WalkItem asked)
{
    return QStringLiteral("the module answered %1 again while %2 was asked")
        .arg(describe({answered}), describe({asked}));
}

} // namespace qel::loader
