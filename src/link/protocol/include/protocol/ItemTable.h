#pragma once
// Every readable item of the module, one row per read code 0x80..0xA0: the event its answer raises, how
// the answer is decoded and acknowledged, how its payload is laid out, which indexes the read-out walk
// reads, and what a module holds from the factory. The payload of an answer is laid out exactly like the
// parameters of the item's set command, so one row serves the host's decoder and the emulator's store.
//
// The text of an answer is the first text.length payload bytes taken as 8-bit characters; unless the row
// says otherwise its trailing spaces are removed before characters firstChar..lastChar (counted from 1)
// are cut from it. A 32-bit value is P[0..3] big-endian, a 16-bit value two payload bytes big-endian.

#include "Commands.h"
#include "FirmwareFeatures.h"
#include "NameLists.h"

#include <QtGlobal>
#include <array>

namespace qel::protocol {

enum class ResponseShape : quint8 {
    Text,          // Output = chars firstChar..lastChar
    IndexedText,   // Idx = P[0]; s = chars firstChar..lastChar
    PhoneNumber,   // Idx = P[0]; CR = P[crOffset]; Number = chars firstChar..lastChar (empty if firstChar 0)
    Phrase,        // Idx = P[0]; Phrase = chars firstChar..lastChar
    InputSetting,  // Idx, CR, Violations, Sensivity = P[0..3]; NoSenseInterval = P[4..5];
                   // CID = blockLength bytes P[6..]
    ItemName,      // FDNr = P[0]; Idx = P[1]; Name = chars firstChar..lastChar
    OutputSetting, // Idx = P[0]; CR = P[1]; ImpLength = P[2..3]
    DWord,         // Data = P[0..3]
    Word,          // Data = P[0..1]
    Block,         // Data = blockLength bytes P[0..]
    CountedText,   // Output = chars firstChar..(firstChar - 1 + P[0])
};

// Indexes with which an answer is acknowledged: none (0, 0), P[0] (P[0], 0) or both (P[0], P[1]).
enum class AckIndexes : quint8 { None, First, FirstAndSecond };

// The text of an answer; length 0 for answers without text.
struct AnswerText
{
    quint8 length = 0;
    quint8 firstChar = 0;
    quint8 lastChar = 0;
    bool trimmed = true;
    quint8 lengthForIndex2 = 0; // length when P[0] is 2 (help text 2 is one character shorter); 0: same
};

// The payload as stored, answered and set: its bytes, its leading index bytes (0, 1: idx, 2: FDNr and idx)
// and whether the item has a set command (code & 0x7F).
struct PayloadLayout
{
    quint8 length;
    quint8 indexBytes;
    bool writable;
};

// What the read-out walk reads of an item: first index firstFrom..lastFirst, second index 0..lastSecond;
// over a name list the second index runs over the slots of list `first` instead.
struct WalkRange
{
    quint8 firstFrom;
    quint8 lastFirst;
    quint8 lastSecond;
    bool overNameList = false;
};

// What a module holds from the factory, after the index bytes: fixed bytes (hex), then a text padded with
// spaces ("%1": the item's number counted from 1), or zero bytes when text is nullptr. Names come from the
// name list's factoryName.
struct FactoryValue
{
    const char* fixedHex;
    const char* text;
};

struct ReadItem
{
    quint8 code;
    const char* event; // name of the link's event for this answer
    ResponseShape shape;
    AnswerText text;
    quint8 crOffset;    // PhoneNumber: payload index of CR
    quint8 blockLength; // Block / InputSetting: bytes of the data block
    AckIndexes ack;
    PayloadLayout payload;
    WalkRange walk;
    FactoryValue factory;
};

using S = ResponseShape;
using A = AckIndexes;
inline constexpr WalkRange SingleItem{0, 0, 0};
inline constexpr WalkRange NameListWalk{FirstNameList, LastNameList, MaxNameSlots - 1, true};

// clang-format off
inline constexpr auto ItemTable = std::to_array<ReadItem>({
    // read code,                                 event,                         shape,            text {L, first, last...}, cr, blk, ack,
    //      payload {length, index bytes, writable}, walk {first from, last first, last second}, factory value
    {readCode(Cmd::SetConnectionString),           "OnConnectionString",          S::Text,          {50, 1, 50},            0, 0,  A::None,
     {50, 0, true},  SingleItem,   {"", ""}},
    {readCode(Cmd::SetAPN),                        "OnAPN",                       S::Text,          {50, 1, 50},            0, 0,  A::None,
     {50, 0, true},  SingleItem,   {"", "internet"}},
    {readCode(Cmd::SetUserName),                   "OnUserName",                  S::Text,          {32, 1, 32},            0, 0,  A::None,
     {32, 0, true},  SingleItem,   {"", ""}},
    {readCode(Cmd::SetPassword),                   "OnPassword",                  S::Text,          {32, 1, 32},            0, 0,  A::None,
     {32, 0, true},  SingleItem,   {"", ""}},
    {readCode(Cmd::SetTCPCR),                      "OnTCPCR",                     S::DWord,         {},                     0, 0,  A::None,
     {4, 0, true},   SingleItem,   {"00000000", nullptr}},
    {readCode(Cmd::SetConnectionString2),          "OnConnectionString2",         S::Text,          {50, 1, 50},            0, 0,  A::None,
     {50, 0, true},  SingleItem,   {"", ""}},
    {readCode(ReadOnlyItem::ConnectionString3),    "OnConnectionString3",         S::Text,          {50, 1, 50},            0, 0,  A::None,
     {50, 0, false}, SingleItem,   {"", "193.219.12.1:9000"}},
    {readCode(Cmd::SetUSBPassword),                "OnUSBPassword",               S::Text,          {16, 1, 16},            0, 0,  A::None,
     {16, 0, true},  SingleItem,   {"", ""}},
    {readCode(Cmd::SetReserveAccount),             "OnReserveAccount",            S::IndexedText,   {5, 2, 5},              0, 0,  A::First,
     {5, 1, true},   {0, 1, 0},    {"", "0000"}},
    {readCode(Cmd::SetQELOwnerName),               "OnQELOwnerName",              S::Text,          {16, 1, 16},            0, 0,  A::None,
     {16, 0, true},  SingleItem,   {"", ""}},
    {readCode(Cmd::SetQEL2CR),                     "OnQEL2CR",                    S::DWord,         {},                     0, 0,  A::None,
     {4, 0, true},   SingleItem,   {"00000000", nullptr}},
    {readCode(Cmd::SetPhoneNumber),                "OnPhoneNumber",               S::PhoneNumber,   {17, 3, 17},            1, 0,  A::First,
     {17, 1, true},  {0, 9, 0},    {"00", ""}},
    {readCode(Cmd::SetSMSPSTNCR),                  "OnSMSPSTNCR",                 S::DWord,         {},                     0, 0,  A::None,
     {4, 0, true},   SingleItem,   {"00000000", nullptr}},
    {readCode(Cmd::SetSMSPhrase),                  "OnSMSPhrase",                 S::Phrase,        {17, 2, 17},            0, 0,  A::First,
     {17, 1, true},  {0, 18, 0},   {"", "SMS phrase %1"}},
    {readCode(Cmd::SetHelpText),                   "OnHelpText",                  S::Phrase,        {48, 2, 48, false, 47}, 0, 0,  A::First,
     {48, 1, true},  {0, 2, 0},    {"", ""}},
    // Input: CR, violations, sensitivity 4, no-sense interval; the Contact ID block zero.
    {readCode(Cmd::SetInputSetting),               "OnInputSetting",              S::InputSetting,  {},                     0, 5,  A::First,
     {11, 1, true},  {0, 5, 0},    {"0000040000", nullptr}},
    {readCode(Cmd::SetItemName),                   "OnItemName",                  S::ItemName,      {18, 3, 18},            0, 0,  A::FirstAndSecond,
     {18, 2, true},  NameListWalk, {"", nullptr}},
    {readCode(Cmd::SetPGMPhoneNumber),             "OnPGMPhoneNumber",            S::PhoneNumber,   {17, 3, 17},            1, 0,  A::First,
     {17, 1, true},  {0, 31, 0},   {"00", ""}},
    // Output: CR 8, impulse length 1.
    {readCode(Cmd::SetOutputSetting),              "OnOutputSetting",             S::OutputSetting, {},                     0, 0,  A::First,
     {4, 1, true},   {0, 3, 0},    {"080001", nullptr}},
    {readCode(Cmd::SetInputSMSText),               "OnInputSMSText",              S::IndexedText,   {51, 2, 51},            0, 0,  A::First,
     {51, 1, true},  {0, 5, 0},    {"", "Input %1 alarm"}},
    // Access PIN 7394.
    {readCode(Cmd::SetAccessPIN),                  "OnAccessPIN",                 S::DWord,         {},                     0, 0,  A::None,
     {4, 0, true},   SingleItem,   {"7394FFFF", nullptr}},
    // The backup number carries its index in P[0] and reports it as CR as well; it is acknowledged as 0, 0.
    {readCode(Cmd::SetSMSBackupPhoneNumber),       "OnSMSBackupPhoneNumber",      S::PhoneNumber,   {16, 2, 16},            0, 0,  A::None,
     {16, 1, true},  SingleItem,   {"", ""}},
    {readCode(Cmd::SetAdditionalSMSText),          "OnAdditionalSMSText",         S::IndexedText,   {51, 2, 51},            0, 0,  A::First,
     {51, 1, true},  {0, 1, 0},    {"", ""}},
    {readCode(ReadOnlyItem::ModemData),            "OnModemData",                 S::Text,          {28, 1, 28},            0, 0,  A::None,
     {28, 0, false}, SingleItem,   {"", "MC55i REVISION 01.201"}},
    {readCode(Cmd::SetSIMpin),                     "OnSIMpin",                    S::Text,          {8, 1, 8},              0, 0,  A::None,
     {8, 0, true},   SingleItem,   {"", ""}},
    // Heart-beat event 602, disabled.
    {readCode(Cmd::SetHeartBeatEventId),           "OnHeartBeatEventId",          S::Word,          {},                     0, 0,  A::None,
     {2, 0, true},   SingleItem,   {"0602", nullptr}},
    {readCode(Cmd::SetPhoneNumberAdditionalCR),    "OnPhoneNumberAdditionalCR",   S::PhoneNumber,   {},                     1, 0,  A::First,
     {2, 1, true},   {0, 9, 0},    {"00", nullptr}},
    {readCode(Cmd::SetCPCR),                       "OnCPCR",                      S::DWord,         {},                     0, 0,  A::None,
     {4, 0, true},   SingleItem,   {"00000000", nullptr}},
    // Key bytes are binary: never trimmed, whatever their values.
    {readCode(Cmd::SetAES128Key),                  "OnAES128Key",                 S::Phrase,        {17, 2, 17, false},     0, 0,  A::First,
     {17, 1, true},  {0, 1, 0},    {"", nullptr}},
    {readCode(Cmd::SetZoneVoiceIndex),             "OnZoneVoiceIndex",            S::Block,         {},                     0, 9,  A::First,
     {9, 1, true},   {0, 63, 0},   {"", nullptr}},
    {readCode(Cmd::SetPSTNKissOff),                "OnPSTNKissOff",               S::Word,          {},                     0, 0,  A::None,
     {2, 0, true},   SingleItem,   {"0000", nullptr}},
    {readCode(Cmd::SetAlarmSettings),              "OnAlarmSettings",             S::Block,         {},                     0, 16, A::None,
     {16, 0, true},  SingleItem,   {"", nullptr}},
    // The name's length, then the name.
    {readCode(ReadOnlyItem::VoiceLanguageName),    "OnVoiceLanguageName",         S::CountedText,   {50, 2, 0},             0, 0,  A::None,
     {50, 0, false}, SingleItem,   {"07", "English"}},
});
// clang-format on

inline constexpr quint8 FirstReadCode = ItemTable.front().code;
inline constexpr quint8 LastReadCode = ItemTable.back().code;

inline constexpr bool isReadCode(quint8 code)
{
    return code >= FirstReadCode && code <= LastReadCode;
}

inline constexpr const ReadItem* readItem(quint8 code)
{
    for (const ReadItem& item : ItemTable)
        if (item.code == code)
            return &item;
    return nullptr;
}

// A command whose item the module takes from the host.
inline constexpr bool isSetCommand(quint8 cmd)
{
    const ReadItem* item = cmd < ReadBit ? readItem(quint8(cmd | ReadBit)) : nullptr;
    return item && item->payload.writable;
}

namespace detail {
// One row per read code from 0x80 on, in code order (the walk's order), with a text that fits the payload.
inline constexpr bool itemTableConsistent()
{
    int code = ReadBit;
    for (const ReadItem& item : ItemTable) {
        if (item.code != code++ || item.text.length > item.payload.length || item.walk.firstFrom > item.walk.lastFirst)
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::itemTableConsistent(), "rows from 0x80 in order, texts within their payloads");

// Bytes of the text a set command carries: its payload after the index bytes and a phone number's CR.
inline constexpr int textWidth(quint8 setCommand)
{
    const ReadItem* item = readItem(quint8(setCommand | 0x80));
    if (!item)
        return 0;
    const int crBytes = item->shape == ResponseShape::PhoneNumber && item->crOffset > 0 ? 1 : 0;
    return item->payload.length - item->payload.indexBytes - crBytes;
}

// Bytes of a data block (an input's Contact ID, a zone's voice indexes).
inline constexpr int blockLength(quint8 setCommand)
{
    const ReadItem* item = readItem(quint8(setCommand | 0x80));
    return item ? item->blockLength : 0;
}

// Highest read code that answers from a feature on; below the first of them the walk ends at BaseLastReadCode.
struct LastReadCodeFrom
{
    Feature feature;
    quint8 lastCode;
};

inline constexpr quint8 BaseLastReadCode = 0x96;

// Newest first.
inline constexpr std::array<LastReadCodeFrom, 6> LastReadCodes{{
    {Feature::VoiceLanguageName, 0xA0},
    {Feature::KissOffAndZoneVoice, 0x9F},
    {Feature::EncryptionReadBack, 0x9C},
    {Feature::AdditionalFlagsAndHeartbeat, 0x9B},
    {Feature::SimPin, 0x98},
    {Feature::ModemData, 0x97},
}};

inline constexpr quint8 lastReadCode(int firmwareVersion)
{
    for (const LastReadCodeFrom& row : LastReadCodes)
        if (hasFeature(firmwareVersion, row.feature))
            return row.lastCode;
    return BaseLastReadCode;
}

// Version assumed when the product string carries none.
inline constexpr int DefaultFirmwareVersion = 1133;

} // namespace qel::protocol
