#include "ItemStore.h"

#include "FactoryDefaults.h"
#include "protocol/Commands.h"
#include "protocol/ItemTable.h"

namespace qel::emu {

using namespace qel::protocol;

namespace {

const WalkEntry* walkEntry(quint8 code)
{
    for (const auto& e : ReadOutWalk)
        if (e.code == code)
            return &e;
    return nullptr;
}

constexpr quint8 ItemNameCode = 0x90;

} // namespace

ItemStore::ItemStore(int firmwareVersion)
{
    for (const auto& entry : ReadOutWalk) {
        if (entry.code == ItemNameCode) {
            for (int list = 1; list <= entry.lastFirstIndex; ++list)
                for (int i = 0; i <= itemNameListLast(list, firmwareVersion); ++i)
                    m_items.insert(key(entry.code, quint8(list), quint8(i)),
                                   FactoryDefaults::payload(entry.code, quint8(list), quint8(i)));
            continue;
        }
        for (int i1 = 0; i1 <= entry.lastFirstIndex; ++i1)
            for (int i2 = 0; i2 <= entry.lastSecondIndex; ++i2)
                m_items.insert(key(entry.code, quint8(i1), quint8(i2)),
                               FactoryDefaults::payload(entry.code, quint8(i1), quint8(i2)));
    }
}

quint32 ItemStore::key(quint8 code, quint8 firstIndex, quint8 secondIndex)
{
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
    if (it == m_items.end())
        return false;
    const ItemLayout* layout = itemLayout(code);
    QByteArray stored = payload.left(layout->payloadLength);
    if (stored.size() < layout->payloadLength)
        stored.append(QByteArray(layout->payloadLength - stored.size(), '\0'));
    *it = stored;
    return true;
}

void ItemStore::indexesOf(quint8 code, const QByteArray& payload, quint8& firstIndex, quint8& secondIndex)
{
    firstIndex = 0;
    secondIndex = 0;
    const ItemLayout* layout = itemLayout(code);
    const WalkEntry* entry = walkEntry(code);
    // Items read as a single entry (0x95 carries an index byte but has one entry) are keyed (0, 0).
    if (!layout || !entry || entry->lastFirstIndex == 0)
        return;
    if (layout->indexBytes >= 1 && payload.size() >= 1)
        firstIndex = quint8(payload.at(0));
    if (layout->indexBytes >= 2 && payload.size() >= 2)
        secondIndex = quint8(payload.at(1));
}

bool ItemStore::applySetCommand(const QByteArray& body)
{
    if (body.isEmpty() || !isSetCommand(quint8(body.at(0))))
        return false;
    const quint8 code = quint8(body.at(0)) | ReadBit;
    const ItemLayout* layout = itemLayout(code);
    if (!layout || !layout->writable)
        return false;
    const QByteArray payload = body.mid(1, layout->payloadLength);
    quint8 i1 = 0;
    quint8 i2 = 0;
    indexesOf(code, payload, i1, i2);
    return setPayload(code, i1, i2, payload);
}

} // namespace qel::emu
