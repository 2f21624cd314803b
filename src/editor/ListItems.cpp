/*
 * Reads and replaces single tab-separated items of a combo-box caption.
 */
#include "ListItems.h"

#include <QList>

namespace qel::editor {

QByteArray listItem(const QByteArray& list, int p)
{
    const QList<QByteArray> items = list.split('\t');
    return p >= 0 && p < items.size() ? items[p] : QByteArray();
}

QByteArray replaceListItem(const QByteArray& list, int p, const QByteArray& item)
{
    const QList<QByteArray> items = list.split('\t');
    QByteArray result;
    for (int i = 0; i < p; ++i)
        result += (i < items.size() ? items[i] : QByteArray()) + '\t';
    result += item;
    for (qsizetype i = qsizetype(p) + 1; i < items.size(); ++i)
        result += '\t' + items[i];
    return result;
}

} // namespace qel::editor
