#pragma once
// Rules of the GPRS reporting settings that the page shows and the write relies on: when a channel counts
// as used and which fields it then needs, protocol choices the connected module does not offer, the heart-beat
// event ID's reset, and which user numbers back channel 1 up by SMS.

#include "ChannelItems.h"
#include "ConfigModel.h"

#include <QByteArrayList>

namespace qel::config {

class UserFlagPanel;

namespace ReportingRules {

// A channel counts as used unless its use is "Not used" (channel 2 "Used" and "Reserve" alike).
bool channelUsed(const ConfigModel& model, Channel channel);
// The APN is needed while either channel is used; a used channel needs its address and port too.
bool apnRequired(const ConfigModel& model);
// A protocol the connected module's list does not hold (the list is shorter than before the connect)
// becomes the first protocol.
void fitProtocols(ConfigModel& model);
// "HeartBeat Event ID:" checked or unchecked by the user; unchecking restores the default event ID.
void setHeartbeatEventIdOn(ConfigModel& model, bool on);
// The numbers of the users with the "SMS backup" flag, in user order. The user the panel shows counts with
// the panel's flags, which are not stored into the entry until the user is left.
QByteArrayList smsBackupNumbers(const ConfigModel& model, const UserFlagPanel* panel = nullptr);

} // namespace ReportingRules
} // namespace qel::config
