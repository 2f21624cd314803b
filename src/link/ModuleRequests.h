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
    // A single-valued item's set command: its text as wide as the item's payload (space filled), or its
    // value big-endian in the item's 4 or 2 bytes.
    static QByteArray text(protocol::Cmd command, const QByteArray& value);
    static QByteArray dword(protocol::Cmd command, quint32 value);
    static QByteArray word(protocol::Cmd command, quint16 value);

    static QByteArray setReserveAccount(quint8 idx, const QByteArray& text);
    static QByteArray setPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number);
    static QByteArray setSmsPhrase(quint8 idx, const QByteArray& text);
    static QByteArray setHelpText(quint8 idx, const QByteArray& text);
    // Rejects a CID shorter than 5 bytes; only its first 5 bytes are sent.
    static QByteArray setInputSetting(quint8 idx, quint8 cr, quint8 violations, quint8 sensitivity,
                                      quint16 noSenseInterval, const QByteArray& cid, QString* error = nullptr);
    static QByteArray setItemName(quint8 fdnr, quint8 idx, const QByteArray& name);
    static QByteArray setPgmPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number);
    static QByteArray setOutputSetting(quint8 idx, quint8 cr, quint16 impLength);
    static QByteArray setInputSmsText(quint8 idx, const QByteArray& text);
    // Up to 8 decimal digits packed as nibbles, first digit on top, unused nibbles 0xF. Rejects a
    // non-digit and more than 8 digits.
    static QByteArray setAccessPin(const QByteArray& digits, QString* error = nullptr);
    static QByteArray setSmsBackupPhoneNumber(quint8 idx, const QByteArray& number);
    static QByteArray setAdditionalSmsText(quint8 idx, const QByteArray& text);
    static QByteArray setHeartbeatEventId(bool enabled, quint16 id);
    static QByteArray setPhoneNumberAdditionalCr(quint8 idx, quint8 cr);
    static QByteArray setAes128Key(quint8 idx, const QByteArray& key);
    // Rejects a block shorter than 9 bytes; the block carries its own index in its first byte.
    static QByteArray setZoneVoiceIndex(const QByteArray& block, QString* error = nullptr);
    // Every byte of the block (16 in use); rejects a block longer than the 62 parameter bytes.
    static QByteArray setAlarmSettings(const QByteArray& block, QString* error = nullptr);

    // 0x41 when `end` is true (every caller), 0x40 otherwise.
    static QByteArray endExchange(bool end = true);
    static QByteArray sendUsbPassword(const QByteArray& text);
    static QByteArray setHour(quint8 hour);

    static QByteArray requestItem(quint8 code, quint8 firstIndex, quint8 secondIndex);
    static QByteArray readConnectionString();
    static QByteArray readUsbPassword();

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
