#pragma once
// The read-out walk over the item table: which item follows an answer, and every item a firmware's walk
// reads. The link's acknowledgement, the emulator's store and the loader's progress count all walk here.

#include "ItemTable.h"

#include <optional>

namespace qel::protocol {

struct WalkItem
{
    quint8 code;
    quint8 first;
    quint8 second;
    bool operator==(const WalkItem&) const = default;
};

// Last second index of an item at first index `first`; a name list has its own length, any other list
// number keeps the row's own limit.
inline constexpr int lastSecondIndex(const ReadItem& item, int first, int firmwareVersion)
{
    if (item.walk.overNameList && nameList(first))
        return nameSlotCount(first, firmwareVersion) - 1;
    return item.walk.lastSecond;
}

// The first item of a code's range.
inline constexpr WalkItem firstItemOf(const ReadItem& item)
{
    return {item.code, item.walk.firstFrom, 0};
}

inline constexpr WalkItem firstWalkItem()
{
    return firstItemOf(ItemTable.front());
}

// The item after `item` over the ranges of the table, whatever the firmware answers; nullopt after the
// table's last item or for a code outside it. The indexes are those the answer carried, so an answer for
// another item than the one asked for moves on from that item.
inline constexpr std::optional<WalkItem> nextItem(WalkItem item, int firmwareVersion)
{
    const ReadItem* row = readItem(item.code);
    if (!row)
        return std::nullopt;
    if (int(item.second) + 1 <= lastSecondIndex(*row, item.first, firmwareVersion))
        return WalkItem{item.code, item.first, quint8(item.second + 1)};
    if (int(item.first) + 1 <= row->walk.lastFirst)
        return WalkItem{item.code, quint8(item.first + 1), 0};
    if (row == &ItemTable.back())
        return std::nullopt;
    return firstItemOf(*(row + 1));
}

// The walk's request after an answer: nextItem, but the walk is complete (nullopt) where the next code is
// above the last one the firmware answers.
inline constexpr std::optional<WalkItem> nextWalkItem(WalkItem answered, int firmwareVersion)
{
    const std::optional<WalkItem> next = nextItem(answered, firmwareVersion);
    if (next && next->code != answered.code && next->code > lastReadCode(firmwareVersion))
        return std::nullopt;
    return next;
}

// Calls f(WalkItem) for every item that a module with this firmware holds (every code, the name lists at
// the firmware's lengths), in walk order.
template <typename F> constexpr void forEachStoredItem(int firmwareVersion, F&& f)
{
    for (std::optional<WalkItem> item = firstWalkItem(); item; item = nextItem(*item, firmwareVersion))
        f(*item);
}

// Calls f(WalkItem) for every request of the firmware's read-out, in order.
template <typename F> constexpr void forEachWalkItem(int firmwareVersion, F&& f)
{
    for (std::optional<WalkItem> item = firstWalkItem(); item; item = nextWalkItem(*item, firmwareVersion))
        f(*item);
}

// Requests of a firmware's whole read-out.
inline constexpr int walkItemCount(int firmwareVersion)
{
    int count = 0;
    forEachWalkItem(firmwareVersion, [&count](WalkItem) { ++count; });
    return count;
}

} // namespace qel::protocol
