#pragma once
// The module's readable items: how each answer's payload is laid out, and the read-out walk.
// The payload of an answer is laid out exactly like the parameters of the item's set command, so the
// same row serves the host's decoder and the emulator's store.

#include <QtGlobal>
#include <array>
#include <optional>

namespace qel::protocol {

struct ItemLayout {
    quint8 code;          // read code 0x80..0xA0
    quint8 payloadLength; // payload bytes the item uses (= parameter bytes of its set command)
    quint8 indexBytes;    // leading index bytes of the payload: 0, 1 (idx) or 2 (FDNr, idx)
    bool writable;        // has a set command (code & 0x7F)
};

inline constexpr std::array<ItemLayout, 33> ItemLayouts{{
    {0x80, 50, 0, true},  {0x81, 50, 0, true},  {0x82, 32, 0, true},  {0x83, 32, 0, true},
    {0x84, 4, 0, true},   {0x85, 50, 0, true},  {0x86, 50, 0, false}, {0x87, 16, 0, true},
    {0x88, 5, 1, true},   {0x89, 16, 0, true},  {0x8A, 4, 0, true},   {0x8B, 17, 1, true},
    {0x8C, 4, 0, true},   {0x8D, 17, 1, true},  {0x8E, 48, 1, true},  {0x8F, 11, 1, true},
    {0x90, 18, 2, true},  {0x91, 17, 1, true},  {0x92, 4, 1, true},   {0x93, 51, 1, true},
    {0x94, 4, 0, true},   {0x95, 16, 1, true},  {0x96, 51, 1, true},  {0x97, 28, 0, false},
    {0x98, 8, 0, true},   {0x99, 2, 0, true},   {0x9A, 2, 1, true},   {0x9B, 4, 0, true},
    {0x9C, 17, 1, true},  {0x9D, 9, 1, true},   {0x9E, 2, 0, true},   {0x9F, 16, 0, true},
    {0xA0, 50, 0, false},
}};

inline constexpr const ItemLayout* itemLayout(quint8 code)
{
    for (const auto& l : ItemLayouts)
        if (l.code == code)
            return &l;
    return nullptr;
}

// One entry of the read-out walk: the code and the last first and second index it reads.
struct WalkEntry {
    quint8 code;
    quint8 lastFirstIndex;
    quint8 lastSecondIndex;
};

inline constexpr std::array<WalkEntry, 33> ReadOutWalk{{
    {0x80, 0, 0}, {0x81, 0, 0}, {0x82, 0, 0}, {0x83, 0, 0},  {0x84, 0, 0},  {0x85, 0, 0},  {0x86, 0, 0},
    {0x87, 0, 0}, {0x88, 1, 0}, {0x89, 0, 0}, {0x8A, 0, 0},  {0x8B, 9, 0},  {0x8C, 0, 0},  {0x8D, 18, 0},
    {0x8E, 2, 0}, {0x8F, 5, 0}, {0x90, 5, 63}, {0x91, 31, 0}, {0x92, 3, 0}, {0x93, 5, 0},  {0x94, 0, 0},
    {0x95, 0, 0}, {0x96, 1, 0}, {0x97, 0, 0}, {0x98, 0, 0},  {0x99, 0, 0},  {0x9A, 9, 0},  {0x9B, 0, 0},
    {0x9C, 1, 0}, {0x9D, 63, 0}, {0x9E, 0, 0}, {0x9F, 0, 0}, {0xA0, 0, 0},
}};

// The name lists (code 0x90) are numbered from 1 and have different lengths; list 3 grew with 4003.
inline constexpr int itemNameListLast(int list, int firmwareVersion)
{
    switch (list) {
    case 1: return 63;
    case 2: return 15;
    case 3: return firmwareVersion >= 4003 ? 63 : 31;
    case 4: return 7;
    case 5: return 15;
    default: return -1;
    }
}

struct FirmwareLastCode {
    int fromVersion;
    quint8 lastCode;
};

// Highest read code that a firmware answers, newest first.
inline constexpr std::array<FirmwareLastCode, 7> LastCodeByFirmware{{
    {4005, 0xA0}, {4003, 0x9F}, {2030, 0x9C}, {1026, 0x9B}, {1024, 0x98}, {1022, 0x97}, {0, 0x96},
}};

inline constexpr quint8 lastReadCode(int firmwareVersion)
{
    for (const auto& row : LastCodeByFirmware)
        if (firmwareVersion >= row.fromVersion)
            return row.lastCode;
    return 0x96;
}

// Version assumed when the product string carries none.
inline constexpr int DefaultFirmwareVersion = 1133;

} // namespace qel::protocol
