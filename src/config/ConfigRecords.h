#pragma once
// The repeated records of the configuration and the editing state that belongs to them.

#include "CidDescription.h"
#include "RecordCodecs.h"

#include <QByteArray>

#include <array>

namespace qel::config {

// The five name lists, numbered as the module numbers them (FDNr).
enum class NameList { Zones = 1, Modules = 2, Users = 3, Partitions = 4, Pgms = 5 };

struct PhoneEntry
{
    QByteArray number; // digits, at most 15; empty = not used
    quint8 cr = 0;
    quint8 addCr = 0;
    bool operator==(const PhoneEntry&) const = default;
};

// An input as the module holds it.
struct InputRecord
{
    QByteArray smsText;
    quint8 cr = 0;
    quint8 violations = 0;
    quint8 sensitivity = 4; // units of 100 ms
    quint16 noSenseInterval = 0;
    QByteArray cid; // 5 bytes when set
    bool operator==(const InputRecord&) const = default;
};

// One element slot of an input's event picker: the number it gives is row + offset.
struct ElementSlot
{
    bool inUse = false;
    NameList list = NameList::Zones;
    int row = 0;
    int offset = 0;
    int choices = 0; // rows that may be chosen
    int number() const { return inUse ? row + offset : 0; }
    bool operator==(const ElementSlot&) const = default;
};

// What the input's controls show.
struct InputState
{
    InputFlags flags;
    int sensitivityMs = 400; // 400 to 2500 in steps of 100 as edited; a module's own value may lie beyond
    int violations = 0;
    int noReactionSeconds = 0;
    // Index into the Contact ID description table; the table's size selects the custom event (Alarm System
    // mode only); -1 = nothing selected.
    int eventIndex = -1;
    std::array<ElementSlot, 2> elements{}; // group, then zone or user
    bool customRestore = false;            // custom qualifier combo: false "1", true "3"
    QByteArray customEventCode = "000";
    int customGroup = 0; // 0 to 99
    int customZone = 0;  // 0 to 999
    bool operator==(const InputState&) const = default;
};

// An output as stored: impulseLength in seconds (the module's value halved for mode 5).
struct OutputRecord
{
    quint8 cr = 8;
    quint16 impulseLength = 1;
    bool operator==(const OutputRecord&) const = default;
};

struct OutputState
{
    OutputFlags flags;
    int durationSeconds = 1;
    bool operator==(const OutputState&) const = default;
};

} // namespace qel::config
