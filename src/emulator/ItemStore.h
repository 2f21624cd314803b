#pragma once
// The settings a simulated module holds: one payload per readable item and index, laid out like the
// item's answer (and like its set command's parameters).

#include <QByteArray>
#include <QHash>

namespace qel::emu {

class ItemStore
{
public:
    // Filled with the factory values over the index ranges of the read-out walk, the name lists at the
    // firmware's lengths (protocol::nameSlotCount).
    explicit ItemStore(int firmwareVersion);

    bool contains(quint8 code, quint8 firstIndex, quint8 secondIndex) const;
    // Empty when the item does not exist at these indexes.
    QByteArray payload(quint8 code, quint8 firstIndex, quint8 secondIndex) const;
    // Replaces an existing item; the payload is cut or zero-filled to the item's length. False when the item
    // does not exist at these indexes.
    bool setPayload(quint8 code, quint8 firstIndex, quint8 secondIndex, const QByteArray& payload);

    // Stores the parameters of a set command body (command byte first) as the item it reads back as. The
    // indexes come from the parameters' index bytes. False when the command has no item or the index is
    // outside the item's range.
    bool applySetCommand(const QByteArray& body);

    // The indexes of a set command's parameters, as the store keys them.
    static void indexesOf(quint8 code, const QByteArray& payload, quint8& firstIndex, quint8& secondIndex);

private:
    static quint32 key(quint8 code, quint8 firstIndex, quint8 secondIndex);

    QHash<quint32, QByteArray> m_items;
};

} // namespace qel::emu
