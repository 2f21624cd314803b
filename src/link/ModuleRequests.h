#pragma once
// Builders of every request body the host sends to the module (63 bytes, command byte first, every byte
// not named 0x00). The link sends them; write sequences build them in advance as data.
//
// Texts are 8-bit (already in the module's character set). A text field has a fixed width: longer texts
// are cut, shorter ones filled with spaces (the reserve account with '0', the AES key with 0x00).
// Builders that can reject their input return an empty QByteArray and set *error (when given).

#include "protocol/Commands.h"
#include "protocol/ItemTable.h"

#include <QByteArray>
#include <QString>

namespace qel {

class ModuleRequests
{
public:
    static QByteArray SetConnectionString(const QByteArray& text);
    static QByteArray SetAPN(const QByteArray& text);
    static QByteArray SetUserName(const QByteArray& text);
    static QByteArray SetPassword(const QByteArray& text);
    static QByteArray SetTCPCR(quint32 value);
    static QByteArray SetConnectionString2(const QByteArray& text);
    static QByteArray SetUSBPassword(const QByteArray& text);
    static QByteArray SetReserveAccount(quint8 idx, const QByteArray& text);
    static QByteArray SetQELOwnerName(const QByteArray& text);
    static QByteArray SetQEL2CR(quint32 value);
    static QByteArray SetPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number);
    static QByteArray SetSMSPSTNCR(quint32 value);
    static QByteArray SetSMSPhrase(quint8 idx, const QByteArray& text);
    static QByteArray SetHelpText(quint8 idx, const QByteArray& text);
    // Rejects a CID shorter than 5 bytes; only its first 5 bytes are sent.
    static QByteArray SetInputSetting(quint8 idx, quint8 cr, quint8 violations, quint8 sensivity,
                                      quint16 noSenseInterval, const QByteArray& cid, QString* error = nullptr);
    static QByteArray SetItemName(quint8 fdnr, quint8 idx, const QByteArray& name);
    static QByteArray SetPGMPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number);
    static QByteArray SetOutputSetting(quint8 idx, quint8 cr, quint16 impLength);
    static QByteArray SetInputSMSText(quint8 idx, const QByteArray& text);
    // Up to 8 decimal digits packed as nibbles, first digit on top, unused nibbles 0xF. Rejects a
    // non-digit and more than 8 digits.
    static QByteArray SetAccessPIN(const QByteArray& digits, QString* error = nullptr);
    static QByteArray SetSMSBackupPhoneNumber(quint8 idx, const QByteArray& number);
    static QByteArray SetAdditionalSMSText(quint8 idx, const QByteArray& text);
    static QByteArray SetSIMpin(const QByteArray& text);
    static QByteArray SetHeartBeatEventId(bool enabled, quint16 id);
    static QByteArray SetPhoneNumberAdditionalCR(quint8 idx, quint8 cr);
    static QByteArray SetCPCR(quint32 value);
    static QByteArray SetAES128Key(quint8 idx, const QByteArray& key);
    // Rejects a block shorter than 9 bytes; the block carries its own index in its first byte.
    static QByteArray SetZoneVoiceIndex(const QByteArray& block, QString* error = nullptr);
    static QByteArray SetPSTNKissOff(quint16 value);
    // Every byte of the block (16 in use); rejects a block longer than the 62 parameter bytes.
    static QByteArray SetAlarmSettings(const QByteArray& block, QString* error = nullptr);

    // 0x41 when `end` is true (every caller), 0x40 otherwise.
    static QByteArray EndExchange(bool end = true);
    static QByteArray SendUSBPassword(const QByteArray& text);
    static QByteArray SetHour(quint8 hour);

    static QByteArray RequestItem(quint8 code, quint8 firstIndex, quint8 secondIndex);
    static QByteArray ReadConnectionString();
    static QByteArray ReadUSBPassword();

    // Fixed widths of the text fields, as the module's items lay out their payloads.
    static constexpr int ConnectionStringWidth = protocol::textWidth(quint8(protocol::Cmd::SetConnectionString));
    static constexpr int UserNameWidth = protocol::textWidth(quint8(protocol::Cmd::SetUserName));
    static constexpr int USBPasswordWidth = protocol::textWidth(quint8(protocol::Cmd::SetUSBPassword));
    static constexpr int ReserveAccountWidth = protocol::textWidth(quint8(protocol::Cmd::SetReserveAccount));
    static constexpr int NameWidth = protocol::textWidth(quint8(protocol::Cmd::SetItemName));
    static constexpr int NumberWidth = protocol::textWidth(quint8(protocol::Cmd::SetPhoneNumber));
    static constexpr int HelpTextWidth = protocol::textWidth(quint8(protocol::Cmd::SetHelpText));
    static constexpr int SMSTextWidth = protocol::textWidth(quint8(protocol::Cmd::SetInputSMSText));
    static constexpr int SIMpinWidth = protocol::textWidth(quint8(protocol::Cmd::SetSIMpin));
    static constexpr int AESKeyWidth = protocol::textWidth(quint8(protocol::Cmd::SetAES128Key));
    static constexpr int CIDLength = protocol::blockLength(quint8(protocol::Cmd::SetInputSetting));
    static constexpr int ZoneVoiceBlockLength = protocol::blockLength(quint8(protocol::Cmd::SetZoneVoiceIndex));
    static constexpr int MaxAlarmSettingsLength = 62;
    static constexpr int MaxPINDigits = 8;
};

} // namespace qel
