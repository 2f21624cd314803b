/*
 * Converts between the 5-byte Contact ID block and its event code, group and zone, packing two
 * decimal digits into each byte, high nibble first.
 */
#include "CidBlock.h"

namespace qel::config::CidBlock {

namespace {

quint8 hi(char b)
{
    return quint8(b) >> 4;
}

quint8 lo(char b)
{
    return quint8(b) & 0xF;
}

char pack(int high, int low)
{
    return char(((high & 0xF) << 4) | (low & 0xF));
}

} // namespace

std::optional<CidEvent> decode(const QByteArray& b)
{
    if (b.size() < Size)
        return std::nullopt;
    CidEvent e;
    // Any qualifier byte other than Restore reads as a new event. Bytes 07 13 00 10 05 give code
    // "3130", group 0*10+1 = 1 and zone 0*100+0*10+5 = 5.
    e.code = (quint8(b.at(0)) == Restore ? "3" : "1") + QByteArray::number(hi(b.at(1))) +
             QByteArray::number(lo(b.at(1))) + QByteArray::number(hi(b.at(2)));
    e.group = lo(b.at(2)) * 10 + hi(b.at(3));
    e.zone = lo(b.at(3)) * 100 + hi(b.at(4)) * 10 + lo(b.at(4));
    return e;
}

QByteArray encode(quint8 qualifierByte, quint8 digit2, quint8 digit3, quint8 digit4, int group, int zone)
{
    QByteArray b(Size, '\0');
    b[0] = char(qualifierByte);
    // pack keeps only the low four bits of each value.
    b[1] = pack(digit2, digit3);
    b[2] = pack(digit4, group / 10);
    b[3] = pack(group % 10, zone / 100);
    b[4] = pack((zone / 10) % 10, zone % 10);
    return b;
}

QByteArray encodeCustom(bool restore, const QByteArray& eventCode, int group, int zone)
{
    // Only the last three characters count: "1130" keeps "130", and "7" becomes "007".
    const QByteArray digits = eventCode.right(3).rightJustified(3, '0');
    quint8 d[3];
    for (int i = 0; i < 3; ++i) {
        const char c = digits.at(i);
        d[i] = c >= '0' && c <= '9' ? quint8(c - '0') : 0;
    }
    return encode(restore ? Restore : NewEvent, d[0], d[1], d[2], group, zone);
}

} // namespace qel::config::CidBlock
