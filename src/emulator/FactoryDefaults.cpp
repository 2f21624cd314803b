/*
 * Builds an item's factory payload from the item table. It writes the index bytes, then the fixed
 * hex bytes, then the optional factory text with "%1" replaced by the 1-based index. The result is
 * padded and cut to the layout length.
 */
#include "FactoryDefaults.h"

#include "protocol/ItemTable.h"

namespace qel::emu {

QByteArray FactoryDefaults::payload(quint8 code, quint8 firstIndex, quint8 secondIndex)
{
    const protocol::ReadItem* item = protocol::readItem(code);
    if (!item)
        return {};
    const protocol::PayloadLayout& layout = item->payload;

    QByteArray result;
    if (layout.indexBytes >= 1)
        result.append(char(firstIndex));
    if (layout.indexBytes >= 2)
        result.append(char(secondIndex));
    result.append(QByteArray::fromHex(item->factory.fixedHex));

    // For two-index items the item's own index is the second. With indexBytes 2, first 3 and
    // second 4, "%1" becomes "5".
    const quint8 itemIndex = layout.indexBytes >= 2 ? secondIndex : firstIndex;
    const char* text = item->factory.text;
    if (item->walk.overNameList) {
        const protocol::NameListInfo* list = protocol::nameList(firstIndex);
        // Name-list items take their text from the list the first index selects; a missing list
        // gives no text.
        text = list ? list->factoryName : nullptr;
    }
    if (text) {
        QByteArray t(text);
        t.replace("%1", QByteArray::number(itemIndex + 1));
        result.append(t);
        // Text is padded with spaces to the layout length. Items without text are padded with
        // zeros, and `truncate` cuts an overlong result.
        if (result.size() < layout.length)
            result.append(QByteArray(layout.length - result.size(), ' '));
    }
    if (result.size() < layout.length)
        result.append(QByteArray(layout.length - result.size(), '\0'));
    result.truncate(layout.length);
    return result;
}

} // namespace qel::emu
