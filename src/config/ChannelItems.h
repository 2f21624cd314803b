#pragma once
// The items of each receiver channel, so that rules and encoders for both channels are written once.

#include "ConfigItem.h"
#include "protocol/Channel.h"

namespace qel::config {

using protocol::Channel;

struct ChannelItemSet
{
    ConfigItem use; // channel 1: 0 not used, 1 used; channel 2: also 2 reserve
    ConfigItem address;
    ConfigItem port;
    ConfigItem protocol;
    ConfigItem transport;
    ConfigItem account;
    ConfigItem encryption;
    ConfigItem key;
    ConfigItem putSameToPstn;
};

inline constexpr ChannelItemSet ChannelItemTable[2] = {
    {ConfigItem::Channel1Used, ConfigItem::Channel1Address, ConfigItem::Channel1Port, ConfigItem::Channel1Protocol,
     ConfigItem::Channel1Transport, ConfigItem::Channel1Account, ConfigItem::Channel1Encryption,
     ConfigItem::Channel1Key, ConfigItem::Channel1PutSameToPstn},
    {ConfigItem::Channel2Mode, ConfigItem::Channel2Address, ConfigItem::Channel2Port, ConfigItem::Channel2Protocol,
     ConfigItem::Channel2Transport, ConfigItem::Channel2Account, ConfigItem::Channel2Encryption,
     ConfigItem::Channel2Key, ConfigItem::Channel2PutSameToPstn},
};

inline constexpr const ChannelItemSet& channelItems(Channel channel)
{
    return ChannelItemTable[int(channel)];
}

} // namespace qel::config
