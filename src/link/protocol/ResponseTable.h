#pragma once
// How the host decodes each answer (read codes 0x80..0xA0) into the arguments of its event, and with
// which indexes the answer is acknowledged in the read-out walk.
//
// The text of an answer is the first textLength payload bytes taken as 8-bit characters; unless the row
// says otherwise its trailing spaces are removed before characters firstChar..lastChar (counted from 1)
// are cut from it. A 32-bit value is P[0..3] big-endian, a 16-bit value two payload bytes big-endian.

#include <QtGlobal>
#include <array>

namespace qel::protocol {

enum class ResponseShape : quint8 {
    Text,         // Output = chars firstChar..lastChar
    IndexedText,  // Idx = P[0]; s = chars firstChar..lastChar
    PhoneNumber,  // Idx = P[0]; CR = P[crOffset]; Number = chars firstChar..lastChar (empty if firstChar 0)
    Phrase,       // Idx = P[0]; Phrase = chars firstChar..lastChar
    InputSetting, // Idx, CR, Violations, Sensivity = P[0..3]; NoSenseInterval = P[4..5]; CID = blockLength bytes P[6..]
    ItemName,     // FDNr = P[0]; Idx = P[1]; Name = chars firstChar..lastChar
    OutputSetting, // Idx = P[0]; CR = P[1]; ImpLength = P[2..3]
    DWord,         // Data = P[0..3]
    Word,          // Data = P[0..1]
    Block,         // Data = blockLength bytes P[0..]
    CountedText,   // Output = chars firstChar..(firstChar - 1 + P[0])
};

// Indexes with which an answer is acknowledged: none (0, 0), P[0] (P[0], 0) or both (P[0], P[1]).
enum class AckIndexes : quint8 { None, First, FirstAndSecond };

struct ResponseRow
{
    quint8 code;
    const char* event; // name of the link's event for this answer
    ResponseShape shape;
    quint8 textLength;       // L; 0 for answers without text
    quint8 textLengthIndex2; // L when P[0] is 2 (help text 2 is one character shorter); 0: same as L
    bool trimmed;            // trailing spaces removed from the text
    quint8 firstChar;
    quint8 lastChar;
    quint8 crOffset;    // PhoneNumber: payload index of CR
    quint8 blockLength; // Block / InputSetting: bytes of the data block
    AckIndexes ack;
};

using S = ResponseShape;
using A = AckIndexes;

inline constexpr std::array<ResponseRow, 33> ResponseTable{{
    {0x80, "OnConnectionString", S::Text, 50, 0, true, 1, 50, 0, 0, A::None},
    {0x81, "OnAPN", S::Text, 50, 0, true, 1, 50, 0, 0, A::None},
    {0x82, "OnUserName", S::Text, 32, 0, true, 1, 32, 0, 0, A::None},
    {0x83, "OnPassword", S::Text, 32, 0, true, 1, 32, 0, 0, A::None},
    {0x84, "OnTCPCR", S::DWord, 0, 0, true, 0, 0, 0, 0, A::None},
    {0x85, "OnConnectionString2", S::Text, 50, 0, true, 1, 50, 0, 0, A::None},
    {0x86, "OnConnectionString3", S::Text, 50, 0, true, 1, 50, 0, 0, A::None},
    {0x87, "OnUSBPassword", S::Text, 16, 0, true, 1, 16, 0, 0, A::None},
    {0x88, "OnReserveAccount", S::IndexedText, 5, 0, true, 2, 5, 0, 0, A::First},
    {0x89, "OnQELOwnerName", S::Text, 16, 0, true, 1, 16, 0, 0, A::None},
    {0x8A, "OnQEL2CR", S::DWord, 0, 0, true, 0, 0, 0, 0, A::None},
    {0x8B, "OnPhoneNumber", S::PhoneNumber, 17, 0, true, 3, 17, 1, 0, A::First},
    {0x8C, "OnSMSPSTNCR", S::DWord, 0, 0, true, 0, 0, 0, 0, A::None},
    {0x8D, "OnSMSPhrase", S::Phrase, 17, 0, true, 2, 17, 0, 0, A::First},
    {0x8E, "OnHelpText", S::Phrase, 48, 47, false, 2, 48, 0, 0, A::First},
    {0x8F, "OnInputSetting", S::InputSetting, 0, 0, true, 0, 0, 0, 5, A::First},
    {0x90, "OnItemName", S::ItemName, 18, 0, true, 3, 18, 0, 0, A::FirstAndSecond},
    {0x91, "OnPGMPhoneNumber", S::PhoneNumber, 17, 0, true, 3, 17, 1, 0, A::First},
    {0x92, "OnOutputSetting", S::OutputSetting, 0, 0, true, 0, 0, 0, 0, A::First},
    {0x93, "OnInputSMSText", S::IndexedText, 51, 0, true, 2, 51, 0, 0, A::First},
    {0x94, "OnAccessPIN", S::DWord, 0, 0, true, 0, 0, 0, 0, A::None},
    // The backup number carries its index in P[0] and reports it as CR as well; it is acknowledged as 0, 0.
    {0x95, "OnSMSBackupPhoneNumber", S::PhoneNumber, 16, 0, true, 2, 16, 0, 0, A::None},
    {0x96, "OnAdditionalSMSText", S::IndexedText, 51, 0, true, 2, 51, 0, 0, A::First},
    {0x97, "OnModemData", S::Text, 28, 0, true, 1, 28, 0, 0, A::None},
    {0x98, "OnSIMpin", S::Text, 8, 0, true, 1, 8, 0, 0, A::None},
    {0x99, "OnHeartBeatEventId", S::Word, 0, 0, true, 0, 0, 0, 0, A::None},
    {0x9A, "OnPhoneNumberAdditionalCR", S::PhoneNumber, 0, 0, true, 0, 0, 1, 0, A::First},
    {0x9B, "OnCPCR", S::DWord, 0, 0, true, 0, 0, 0, 0, A::None},
    // Key bytes are binary: never trimmed, whatever their values.
    {0x9C, "OnAES128Key", S::Phrase, 17, 0, false, 2, 17, 0, 0, A::First},
    {0x9D, "OnZoneVoiceIndex", S::Block, 0, 0, true, 0, 0, 0, 9, A::First},
    {0x9E, "OnPSTNKissOff", S::Word, 0, 0, true, 0, 0, 0, 0, A::None},
    {0x9F, "OnAlarmSettings", S::Block, 0, 0, true, 0, 0, 0, 16, A::None},
    {0xA0, "OnVoiceLanguageName", S::CountedText, 50, 0, true, 2, 0, 0, 0, A::None},
}};

inline constexpr const ResponseRow* responseRow(quint8 code)
{
    for (const auto& row : ResponseTable)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace qel::protocol
