/*
 * Reads and edits six control values at fixed bit places of the alarm-settings block, leaving
 * every other bit as received except bits 5-7 of byte 12, which forSend clears.
 */
#include "AlarmSettingsBlock.h"

namespace qel::config::AlarmSettingsBlock {

namespace {

bool bitOf(const QByteArray& b, int byte, int bit)
{
    return (quint8(b.at(byte)) >> bit) & 1;
}

void setBit(QByteArray& b, int byte, int bit, bool on)
{
    quint8 v = quint8(b.at(byte));
    v = on ? quint8(v | (1 << bit)) : quint8(v & ~(1 << bit));
    b[byte] = char(v);
}

} // namespace

std::optional<AlarmControls> read(const QByteArray& b)
{
    if (b.size() < MinSize)
        return std::nullopt;
    AlarmControls c;
    c.reportZoneNames = bitOf(b, 6, 0);
    c.saveEventLog = bitOf(b, 6, 1);
    c.reportUserNames = bitOf(b, 7, 7);
    // Three bits 2-4 of byte 12, e.g. byte 0x0C gives period 3.
    c.eventLogPeriod = (quint8(b.at(12)) >> 2) & 7;
    // The index is assembled from two bytes: byte 12 bit 1 set, bit 0 clear and byte 13 bit 7 set
    // give 0b101 = 5.
    c.motionDetectionPeriod = (bitOf(b, 12, 1) << 2) | (bitOf(b, 12, 0) << 1) | int(bitOf(b, 13, 7));
    c.everyEvent = bitOf(b, 13, 6);
    return c;
}

QByteArray forSend(const QByteArray& block, const AlarmControls& c)
{
    if (block.size() < MinSize)
        return block;
    QByteArray b = block;
    setBit(b, 6, 0, c.reportZoneNames);
    setBit(b, 6, 1, c.saveEventLog);
    setBit(b, 7, 7, c.reportUserNames);
    // Only bits 2-4 are replaced, and the period is masked to 0-7 so a larger value cannot reach
    // neighbouring bits.
    b[12] = char((quint8(b.at(12)) & ~0x1C) | ((c.eventLogPeriod & 7) << 2));
    setBit(b, 12, 1, c.motionDetectionPeriod & 4);
    setBit(b, 12, 0, c.motionDetectionPeriod & 2);
    setBit(b, 13, 7, c.motionDetectionPeriod & 1);
    setBit(b, 13, 6, c.everyEvent);
    b[12] = char(quint8(b.at(12)) & 0x1F);
    return b;
}

} // namespace qel::config::AlarmSettingsBlock
