/*
 * Keeps settings in a hash keyed by code and both indexes. The constructor creates every key from
 * the read-out walk. `setPayload` only replaces values under existing keys, so the key set is
 * fixed after construction. `applySetCommand` turns a set command into its read code by OR-ing
 * `ReadBit`, takes the indexes from the parameter bytes and stores through `setPayload`.
 */
#include "ItemStore.h"

#include "FactoryDefaults.h"
#include "protocol/Commands.h"
#include "protocol/ReadOutWalk.h"

namespace qel::emu {

using namespace qel::protocol;

ItemStore::ItemStore(int firmwareVersion)
{
    forEachStoredItem(firmwareVersion, [this](WalkItem item) {
        m_items.insert(key(item.code, item.first, item.second),
                       FactoryDefaults::payload(item.code, item.first, item.second));
    });
}

quint32 ItemStore::key(quint8 code, quint8 firstIndex, quint8 secondIndex)
{
    // Each part fits 8 bits, so keys are unique. Code 0x95 with indexes 2 and 0 gives 0x950200.
    return quint32(code) << 16 | quint32(firstIndex) << 8 | secondIndex;
}

bool ItemStore::contains(quint8 code, quint8 firstIndex, quint8 secondIndex) const
{
    return m_items.contains(key(code, firstIndex, secondIndex));
}

QByteArray ItemStore::payload(quint8 code, quint8 firstIndex, quint8 secondIndex) const
{
    return m_items.value(key(code, firstIndex, secondIndex));
}

bool ItemStore::setPayload(quint8 code, quint8 firstIndex, quint8 secondIndex, const QByteArray& payload)
{
    auto it = m_items.find(key(code, firstIndex, secondIndex));
    // Never adds a key: an index outside the walk's range is refused.
    if (it == m_items.end())
        return false;
    const int length = readItem(code)->payload.length;
    QByteArray stored = payload.left(length);
    // A 3-byte payload for an 8-byte item gets 5 zero bytes; a longer one is cut to 8.
    if (stored.size() < length)
        stored.append(QByteArray(length - stored.size(), '\0'));
    *it = stored;
    return true;
}

void ItemStore::indexesOf(quint8 code, const QByteArray& payload, quint8& firstIndex, quint8& secondIndex)
{
    firstIndex = 0;
    secondIndex = 0;
    const ReadItem* item = readItem(code);
    // Items read as a single entry (0x95 carries an index byte but has one entry) are keyed (0, 0).
    if (!item || item->walk.lastFirst == 0)
        return;
    // A payload too short for an index byte leaves that index at 0.
    if (item->payload.indexBytes >= 1 && payload.size() >= 1)
        firstIndex = quint8(payload.at(0));
    if (item->payload.indexBytes >= 2 && payload.size() >= 2)
        secondIndex = quint8(payload.at(1));
}

bool ItemStore::applySetCommand(const QByteArray& body)
{
    if (body.isEmpty() || !isSetCommand(quint8(body.at(0))))
        return false;
    // The read code is the set command byte with `ReadBit` set; unknown or read-only items are
    // refused below.
    const quint8 code = quint8(body.at(0)) | ReadBit;
    const ReadItem* item = readItem(code);
    if (!item || !item->payload.writable)
        return false;
    // The parameters follow the command byte; at most the item's length is taken, and a shorter
    // tail is zero-filled by `setPayload`.
    const QByteArray payload = body.mid(1, item->payload.length);
    quint8 i1 = 0;
    quint8 i2 = 0;
    indexesOf(code, payload, i1, i2);
    return setPayload(code, i1, i2, payload);
}

} // namespace qel::emu
