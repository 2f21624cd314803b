#pragma once
// Command bytes of the module protocol. A read code is its set command with bit 7 set.

#include <QtGlobal>

namespace qel::protocol {

enum class Cmd : quint8 {
    SetConnectionString = 0x00,
    SetAPN = 0x01,
    SetUserName = 0x02,
    SetPassword = 0x03,
    SetTCPCR = 0x04,
    SetConnectionString2 = 0x05,
    SetUSBPassword = 0x07,
    SetReserveAccount = 0x08,
    SetQELOwnerName = 0x09,
    SetQEL2CR = 0x0A,
    SetPhoneNumber = 0x0B,
    SetSMSPSTNCR = 0x0C,
    SetSMSPhrase = 0x0D,
    SetHelpText = 0x0E,
    SetInputSetting = 0x0F,
    SetItemName = 0x10,
    SetPGMPhoneNumber = 0x11,
    SetOutputSetting = 0x12,
    SetInputSMSText = 0x13,
    SetAccessPIN = 0x14,
    SetSMSBackupPhoneNumber = 0x15,
    SetAdditionalSMSText = 0x16,
    SetSIMpin = 0x18,
    SetHeartBeatEventId = 0x19,
    SetPhoneNumberAdditionalCR = 0x1A,
    SetCPCR = 0x1B,
    SetAES128Key = 0x1C,
    SetZoneVoiceIndex = 0x1D,
    SetPSTNKissOff = 0x1E,
    SetAlarmSettings = 0x1F,
    EndExchange = 0x41,
    EndExchangeOff = 0x40,
    SendUSBPassword = 0x42,
    SetHour = 0x43,
};

// Items the module reports but takes no set command for.
enum class ReadOnlyItem : quint8 {
    ConnectionString3 = 0x86,
    ModemData = 0x97,
    VoiceLanguageName = 0xA0,
};

inline constexpr quint8 ReadBit = 0x80;

// The read code of a set command's item: the command with bit 7 set.
inline constexpr quint8 readCode(Cmd setCommand)
{
    return quint8(quint8(setCommand) | ReadBit);
}
inline constexpr quint8 readCode(ReadOnlyItem item)
{
    return quint8(item);
}

} // namespace qel::protocol
