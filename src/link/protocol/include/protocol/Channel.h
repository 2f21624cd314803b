#pragma once
// The module's two receiver channels. The model addresses a channel's items with it, and the requests that
// carry a channel index (reserve account, encryption key) send it as the wire index.

#include <QtGlobal>

#include <array>

namespace qel::protocol {

enum class Channel : quint8 { First = 0, Second = 1 };

inline constexpr std::array<Channel, 2> Channels{Channel::First, Channel::Second};

// The index byte of the requests and answers that name a channel.
inline constexpr quint8 wireIndex(Channel channel)
{
    return quint8(channel);
}

// A received index: 0 is the first channel, any other the second.
inline constexpr Channel channelFromWire(quint8 index)
{
    return index == 0 ? Channel::First : Channel::Second;
}

} // namespace qel::protocol
