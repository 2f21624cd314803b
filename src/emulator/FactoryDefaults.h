#pragma once
// The values a module holds when it leaves the factory, item by item, built from the item table's factory
// values and the name lists' factory names.

#include <QByteArray>

namespace qel::emu {

class FactoryDefaults
{
public:
    // Payload of item `code` at the given indexes, laid out like its answer (index bytes first), or an empty
    // array for a code that is not an item.
    static QByteArray payload(quint8 code, quint8 firstIndex, quint8 secondIndex);
};

} // namespace qel::emu
