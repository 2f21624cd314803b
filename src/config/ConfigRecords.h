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
    QByteArray Number; // digits, at most 15; empty = not used
    quint8 CR = 0;
    quint8 AddCR = 0;
    bool operator==(const PhoneEntry&) const = default;
};

// An input as the module holds it.
struct InputRecord
{
    QByteArray SMSText;
    quint8 CR = 0;
    quint8 Violations = 0;
    quint8 Sensivity = 4; // units of 100 ms
    quint16 NoSenseInterval = 0;
    QByteArray CID; // 5 bytes when set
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

// An output as stored: ImpLength in seconds (the module's value halved for mode 5).
struct OutputRecord
{
    quint8 CR = 8;
    quint16 ImpLength = 1;
    bool operator==(const OutputRecord&) const = default;
};

struct OutputState
{
    OutputFlags flags;
    int durationSeconds = 1;
    bool operator==(const OutputState&) const = default;
};

// The record names the rest of the loader uses.
using tPhoneNumber = PhoneEntry;
using tInput = InputRecord;
using tOutput = OutputRecord;
using tduomenys = QByteArray; // raw data block: Contact ID, zone voice and alarm-settings blocks

} // namespace qel::config
