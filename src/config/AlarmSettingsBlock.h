#pragma once
// The alarm-settings block is kept whole as received; six places in a block of at least 16 bytes are edited
// by controls, every other bit is sent back as it came.

#include <QByteArray>

#include <optional>

namespace qel::config {

struct AlarmControls
{
    bool reportZoneNames = false;  // byte 6 bit 0
    bool saveEventLog = false;     // byte 6 bit 1
    bool reportUserNames = false;  // byte 7 bit 7
    int eventLogPeriod = 0;        // byte 12 bits 2-4: 0 no, 1 10 min, 2 1 h, 3 24 h, 4 weekly
    int motionDetectionPeriod = 0; // index bits 2,1 in byte 12 bits 1,0; bit 0 in byte 13 bit 7
    bool everyEvent = false;       // byte 13 bit 6
    bool operator==(const AlarmControls&) const = default;
};

namespace AlarmSettingsBlock {

inline constexpr qsizetype MinSize = 16;
// Nothing for a block of fewer than 16 bytes.
std::optional<AlarmControls> read(const QByteArray& block);
// The block with the six places edited and byte 12 bits 5-7 cleared; a short block unchanged.
QByteArray forSend(const QByteArray& block, const AlarmControls& controls);

} // namespace AlarmSettingsBlock
} // namespace qel::config
