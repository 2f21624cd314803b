#pragma once
// Values that the module holds in another form than their controls: connection strings (address and
// port), the access PIN word, the heartbeat event word, the encryption keys and the kiss-off time.

#include "ChannelItems.h"
#include "ConfigModel.h"
#include "ValueCodecs.h"

namespace qel::config::CompositeValues {

QByteArray connectionString(const ConfigModel& model, Channel channel);
void applyConnectionString(ConfigModel& model, Channel channel, const AddressAndPort& parts);
Encoded<quint32> encodeAccessPin(const ConfigModel& model);
void applyAccessPin(ConfigModel& model, quint32 word);
quint16 encodeHeartbeatEventId(const ConfigModel& model);
void applyHeartbeatEventId(ConfigModel& model, quint16 word);
Encoded<QByteArray> encodeEncryptionKey(const ConfigModel& model, Channel channel);
void applyEncryptionKey(ConfigModel& model, Channel channel, const QByteArray& key);
quint16 encodeKissOff(const ConfigModel& model);
void applyKissOff(ConfigModel& model, quint16 word);

} // namespace qel::config::CompositeValues
