#pragma once
// The five name lists of the module (item names, read code 0x90 with the list number FDNr first): how many
// slots each has, how the loader names a slot by default, and in which order they are written.

#include "FirmwareFeatures.h"

#include <array>

namespace qel::protocol {

struct NameListInfo
{
    int fdnr;                    // list number on the wire
    int slotCount;               // slots before Feature::SixtyFourUserNames
    int grownSlotCount;          // slots from Feature::SixtyFourUserNames on
    int defaultNamePhrase;       // the loader's default name: this phrase followed by the slot's number
    int firstNumber;             // number of slot 0 in default names and in the input event picker
    const char* elementCategory; // category of the Contact ID table that picks from this list; nullptr none
    const char* factoryName;     // what a module holds from the factory; "%1": slot counted from 1
};

// In the order the full write and the factory reset send them.
inline constexpr std::array<NameListInfo, 5> NameLists{{
    {1, 64, 64, 19, 1, "zone", "Zone %1"},
    {2, 16, 16, 21, 0, "module", "Module %1"},
    {3, 32, 64, 20, 0, "user", "User %1"},
    {4, 8, 8, 22, 1, "partition", "Partition %1"},
    {5, 16, 16, 155, 1, nullptr, "PGM %1"},
}};

inline constexpr int FirstNameList = 1;
inline constexpr int LastNameList = 5;
// Slots of the longest list: what the loader keeps for every list.
inline constexpr int MaxNameSlots = 64;

// nullptr for a list number outside 1..5.
inline constexpr const NameListInfo* nameList(int fdnr)
{
    for (const NameListInfo& info : NameLists)
        if (info.fdnr == fdnr)
            return &info;
    return nullptr;
}

// Slots of list fdnr that a module with this firmware holds (0 for an unknown list).
inline constexpr int nameSlotCount(int fdnr, int firmwareVersion)
{
    const NameListInfo* info = nameList(fdnr);
    if (!info)
        return 0;
    return hasFeature(firmwareVersion, Feature::SixtyFourUserNames) ? info->grownSlotCount : info->slotCount;
}

namespace detail {
inline constexpr bool nameListsNumberedInOrder()
{
    int fdnr = FirstNameList;
    int maxSlots = 0;
    for (const NameListInfo& info : NameLists) {
        if (info.fdnr != fdnr++ || info.slotCount > info.grownSlotCount)
            return false;
        maxSlots = info.grownSlotCount > maxSlots ? info.grownSlotCount : maxSlots;
    }
    return fdnr - 1 == LastNameList && maxSlots == MaxNameSlots;
}
} // namespace detail
static_assert(detail::nameListsNumberedInOrder(), "lists 1..5 in order; MaxNameSlots is the longest list");

} // namespace qel::protocol
