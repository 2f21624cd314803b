/*
 * Packs a zone's eight voice phrase numbers into the 9-byte block and unpacks it again; encode
 * writes the zone and the offsets from 700, and decode reverses them.
 */
#include "ZoneVoiceBlock.h"

namespace qel::config::ZoneVoiceBlock {

QByteArray encode(const ZoneVoiceData& data)
{
    QByteArray b(Size, '\0');
    b[0] = char(data.zone);
    for (int i = 0; i < VoiceSlotsPerZone; ++i) {
        const int index = data.indexes[i];
        b[i + 1] = char(index == 0 ? 0 : index - 700);
    }
    return b;
}

std::optional<ZoneVoiceData> decode(const QByteArray& b)
{
    if (b.size() < Size)
        return std::nullopt;
    ZoneVoiceData data;
    data.zone = quint8(b.at(0));
    for (int i = 0; i < VoiceSlotsPerZone; ++i) {
        const int v = quint8(b.at(i + 1));
        // Byte 1 gives 701 and byte 254 gives 954.
        data.indexes[i] = v == 0 || v == 255 ? 0 : 700 + v;
    }
    return data;
}

} // namespace qel::config::ZoneVoiceBlock
