#pragma once
// The 9-byte zone voice block: zone number (0 to 63), then eight voice phrase indexes, each 0 for none and
// number - 700 otherwise.

#include <QByteArray>

#include <array>
#include <optional>

namespace qel::config {

inline constexpr int ZoneCount = 64;
inline constexpr int VoiceSlotsPerZone = 8;
using ZoneVoiceIndexes = std::array<int, VoiceSlotsPerZone>; // 0 = none, else 701 to 954

struct ZoneVoiceData
{
    int zone = 0;
    ZoneVoiceIndexes indexes{};
    bool operator==(const ZoneVoiceData&) const = default;
};

namespace ZoneVoiceBlock {

inline constexpr qsizetype Size = 9;
// The voice numbers a slot byte carries (bytes 1 to 254).
inline constexpr int FirstNumber = 701;
inline constexpr int LastNumber = 954;
QByteArray encode(const ZoneVoiceData& data);
// Nothing for fewer than 9 bytes; bytes 0 and 255 give none, b gives 700 + b.
std::optional<ZoneVoiceData> decode(const QByteArray& block);

} // namespace ZoneVoiceBlock
} // namespace qel::config
