/*
 * Reads and writes the model items behind values the module keeps in a combined form, leaving each
 * conversion to ValueCodecs. Channel values pick their items through channelItems, so both
 * channels share one code path. Each encode has an apply counterpart that writes the decoded parts
 * back.
 */
#include "CompositeValues.h"

namespace qel::config::CompositeValues {

using I = ConfigItem;

QByteArray connectionString(const ConfigModel& m, Channel channel)
{
    const ChannelItemSet& c = channelItems(channel);
    // The address and port items are joined into one text; applyConnectionString stores the two
    // parts back separately.
    return ValueCodecs::joinConnectionString(m.text(c.address), m.text(c.port));
}

void applyConnectionString(ConfigModel& m, Channel channel, const AddressAndPort& parts)
{
    const ChannelItemSet& c = channelItems(channel);
    m.setText(c.address, parts.address);
    m.setText(c.port, parts.port);
}

Encoded<quint32> encodeAccessPin(const ConfigModel& m)
{
    return ValueCodecs::encodeAccessPin(m.text(I::AccessPin));
}

void applyAccessPin(ConfigModel& m, quint32 word)
{
    m.setText(I::AccessPin, ValueCodecs::decodeAccessPin(word));
}

quint16 encodeHeartbeatEventId(const ConfigModel& m)
{
    // The on flag and the identifier text are packed into one word; applyHeartbeatEventId splits a
    // word back into both items.
    return ValueCodecs::encodeHeartbeatEventId({m.flag(I::HeartbeatEventIdOn), m.text(I::HeartbeatEventId)});
}

void applyHeartbeatEventId(ConfigModel& m, quint16 word)
{
    const HeartbeatEventId id = ValueCodecs::decodeHeartbeatEventId(word);
    m.setFlag(I::HeartbeatEventIdOn, id.on);
    m.setText(I::HeartbeatEventId, id.id);
}

Encoded<QByteArray> encodeEncryptionKey(const ConfigModel& m, Channel channel)
{
    return ValueCodecs::encodeEncryptionKey(m.text(channelItems(channel).key));
}

void applyEncryptionKey(ConfigModel& m, Channel channel, const QByteArray& key)
{
    // The received key is decoded into the text of the channel's key item.
    m.setText(channelItems(channel).key, ValueCodecs::decodeEncryptionKey(key));
}

quint16 encodeKissOff(const ConfigModel& m)
{
    return ValueCodecs::encodeKissOff(m.real(I::KissOff));
}

void applyKissOff(ConfigModel& m, quint16 word)
{
    m.setReal(I::KissOff, ValueCodecs::decodeKissOff(word));
}

} // namespace qel::config::CompositeValues
