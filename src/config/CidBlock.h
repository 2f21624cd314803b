#pragma once
// The 5-byte Contact ID block of an input: byte 0 is 6 (new event, qualifier 1) or 7 (restore, qualifier 3),
// then ten decimal digits as nibbles, most significant first: three event code digits, two group digits,
// three zone/user digits.

#include <QByteArray>

#include <optional>

namespace qel::config {

struct CidEvent
{
    QByteArray code; // "Q" + three event digits, e.g. "1130"
    int group = 0;   // 0 to 99
    int zone = 0;    // 0 to 999
    bool restore() const { return code.startsWith('3'); }
    QByteArray eventDigits() const { return code.mid(1); }
    bool operator==(const CidEvent&) const = default;
};

namespace CidBlock {

inline constexpr qsizetype Size = 5;
inline constexpr quint8 NewEvent = 6;
inline constexpr quint8 Restore = 7;
// The block's two decimal numbers: two group digits, three zone or user digits.
inline constexpr int MaxGroup = 99;
inline constexpr int MaxZone = 999;

// Nothing for a block of fewer than 5 bytes.
std::optional<CidEvent> decode(const QByteArray& block);
QByteArray encode(quint8 qualifierByte, quint8 digit2, quint8 digit3, quint8 digit4, int group, int zone);
// Three event digits from text: left-padded with "0"; a non-digit counts as 0.
QByteArray encodeCustom(bool restore, const QByteArray& eventCode, int group, int zone);

} // namespace CidBlock
} // namespace qel::config
