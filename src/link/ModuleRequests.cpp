/*
 * Builds each request body as protocol::ReportBodySize zero bytes through Body, which writes the
 * command byte and then appends fields in call order, leaving every unwritten byte 0x00. Public
 * builders chain single bytes, big-endian words, raw blocks and fixed-width text fields, taking
 * text widths from protocol::textWidth for the command. Builders that validate their input return
 * an empty array through reject and fill the optional error text. The others accept any input,
 * cutting or padding texts to width.
 */
#include "ModuleRequests.h"

#include "protocol/Commands.h"
#include "protocol/HidFraming.h"

namespace qel {
namespace {

using protocol::Cmd;

// Lays out one body: command byte, then fields appended in order; the rest stays 0x00.
class Body
{
public:
    // The write position starts at 0, so the command lands in byte 0 and the first field in byte
    // 1.
    explicit Body(quint8 command) : m_bytes(protocol::ReportBodySize, '\0'), m_command(command) { byte(command); }
    explicit Body(Cmd command) : Body(quint8(command)) {}

    // Each call advances the write position by one, so the order of chained calls is the byte
    // order on the wire.
    Body& byte(quint8 b)
    {
        m_bytes[m_at++] = char(b);
        return *this;
    }
    // High byte first: 0x1234 gives 0x12, 0x34. be32 of 0x01020304 gives 01 02 03 04.
    Body& be16(quint16 v) { return byte(quint8(v >> 8)).byte(quint8(v)); }
    Body& be32(quint32 v) { return be16(quint16(v >> 16)).be16(quint16(v)); }
    Body& bytes(const QByteArray& b)
    {
        for (char c : b)
            byte(quint8(c));
        return *this;
    }
    // Cut to `width`, then padded with `fill`: "AB" at width 4 gives "AB  ", and "ABCDEF" gives
    // "ABCD".
    Body& field(const QByteArray& text, int width, char fill = ' ')
    {
        QByteArray f = text.left(width);
        f.append(width - f.size(), fill);
        return bytes(f);
    }
    // The command's text field, as wide as the item's payload lays it out.
    Body& text(const QByteArray& value, char fill = ' ') { return field(value, protocol::textWidth(m_command), fill); }
    QByteArray done() const { return m_bytes; }

private:
    QByteArray m_bytes;
    quint8 m_command;
    int m_at = 0;
};

// An empty array is the rejection signal. `error` may be null, and then only the empty result
// tells.
QByteArray reject(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return {};
}

} // namespace

QByteArray ModuleRequests::text(Cmd command, const QByteArray& value)
{
    return Body(command).text(value).done();
}

QByteArray ModuleRequests::dword(Cmd command, quint32 value)
{
    return Body(command).be32(value).done();
}

QByteArray ModuleRequests::word(Cmd command, quint16 value)
{
    return Body(command).be16(value).done();
}

// The index byte comes before the text, which is padded with '0' instead of spaces.
QByteArray ModuleRequests::setReserveAccount(quint8 idx, const QByteArray& text)
{
    return Body(Cmd::SetReserveAccount).byte(idx).text(text, '0').done();
}

QByteArray ModuleRequests::setPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number)
{
    return Body(Cmd::SetPhoneNumber).byte(idx).byte(cr).text(number).done();
}

QByteArray ModuleRequests::setSmsPhrase(quint8 idx, const QByteArray& text)
{
    return Body(Cmd::SetSMSPhrase).byte(idx).text(text).done();
}

QByteArray ModuleRequests::setHelpText(quint8 idx, const QByteArray& text)
{
    return Body(Cmd::SetHelpText).byte(idx).text(text).done();
}

QByteArray ModuleRequests::setInputSetting(quint8 idx, quint8 cr, quint8 violations, quint8 sensitivity,
                                           quint16 noSenseInterval, const QByteArray& cid, QString* error)
{
    // A CID longer than CIDLength is accepted, and only its first CIDLength bytes are written,
    // after idx, cr, violations, sensitivity and the big-endian interval.
    if (cid.size() < CIDLength)
        return reject(error, QStringLiteral("input %1 setting: Contact ID block has %2 bytes, %3 needed")
                                 .arg(idx)
                                 .arg(cid.size())
                                 .arg(CIDLength));
    return Body(Cmd::SetInputSetting)
        .byte(idx)
        .byte(cr)
        .byte(violations)
        .byte(sensitivity)
        .be16(noSenseInterval)
        .bytes(cid.left(CIDLength))
        .done();
}

QByteArray ModuleRequests::setItemName(quint8 fdnr, quint8 idx, const QByteArray& name)
{
    return Body(Cmd::SetItemName).byte(fdnr).byte(idx).text(name).done();
}

QByteArray ModuleRequests::setPgmPhoneNumber(quint8 idx, quint8 cr, const QByteArray& number)
{
    return Body(Cmd::SetPGMPhoneNumber).byte(idx).byte(cr).text(number).done();
}

QByteArray ModuleRequests::setOutputSetting(quint8 idx, quint8 cr, quint16 impLength)
{
    return Body(Cmd::SetOutputSetting).byte(idx).byte(cr).be16(impLength).done();
}

QByteArray ModuleRequests::setInputSmsText(quint8 idx, const QByteArray& text)
{
    return Body(Cmd::SetInputSMSText).byte(idx).text(text).done();
}

QByteArray ModuleRequests::setAccessPin(const QByteArray& digits, QString* error)
{
    if (digits.size() > MaxPINDigits)
        return reject(
            error, QStringLiteral("access PIN has %1 digits, at most %2 allowed").arg(digits.size()).arg(MaxPINDigits));
    // Starting with every nibble at 0xF leaves unused positions 0xF: "1234" gives 0x1234FFFF, and
    // an empty PIN gives 0xFFFFFFFF.
    quint32 value = 0xFFFFFFFFu;
    for (int k = 0; k < digits.size(); ++k) {
        const char c = digits[k];
        // "A" to "E" are the nibbles 10 to 14 as a read-out shows them; they go back as they came.
        const bool digit = c >= '0' && c <= '9';
        if (!digit && (c < 'A' || c > 'E'))
            return reject(error, QStringLiteral("access PIN: '%1' at position %2 is not a decimal digit")
                                     .arg(QString::fromLatin1(&c, 1))
                                     .arg(k + 1));
        // The first character fills the top nibble: k = 0 shifts by 28 and k = 7 by 0. The size
        // check above keeps k at 7 or below.
        const int shift = 28 - 4 * k;
        value = (value & ~(0xFu << shift)) | (quint32(digit ? c - '0' : c - 'A' + 10) << shift);
    }
    return Body(Cmd::SetAccessPIN).be32(value).done();
}

QByteArray ModuleRequests::setSmsBackupPhoneNumber(quint8 idx, const QByteArray& number)
{
    return Body(Cmd::SetSMSBackupPhoneNumber).byte(idx).text(number).done();
}

QByteArray ModuleRequests::setAdditionalSmsText(quint8 idx, const QByteArray& text)
{
    return Body(Cmd::SetAdditionalSMSText).byte(idx).text(text).done();
}

QByteArray ModuleRequests::setHeartbeatEventId(bool enabled, quint16 id)
{
    // Enabled sets the top bit: id 0x0123 goes out as 0x8123. Disabled sends the id as given.
    return Body(Cmd::SetHeartBeatEventId).be16(enabled ? quint16(id | 0x8000) : id).done();
}

QByteArray ModuleRequests::setPhoneNumberAdditionalCr(quint8 idx, quint8 cr)
{
    return Body(Cmd::SetPhoneNumberAdditionalCR).byte(idx).byte(cr).done();
}

QByteArray ModuleRequests::setAes128Key(quint8 idx, const QByteArray& key)
{
    // The key field is padded with 0x00 bytes instead of spaces.
    return Body(Cmd::SetAES128Key).byte(idx).text(key, '\0').done();
}

QByteArray ModuleRequests::setZoneVoiceIndex(const QByteArray& block, QString* error)
{
    if (block.size() < ZoneVoiceBlockLength)
        return reject(
            error,
            QStringLiteral("zone voice block has %1 bytes, %2 needed").arg(block.size()).arg(ZoneVoiceBlockLength));
    // A longer block is cut to ZoneVoiceBlockLength. The block's own first byte carries the index,
    // so no separate index byte is written.
    return Body(Cmd::SetZoneVoiceIndex).bytes(block.left(ZoneVoiceBlockLength)).done();
}

QByteArray ModuleRequests::setAlarmSettings(const QByteArray& block, QString* error)
{
    if (block.size() > MaxAlarmSettingsLength)
        return reject(error, QStringLiteral("alarm settings block has %1 bytes, at most %2 fit a report")
                                 .arg(block.size())
                                 .arg(MaxAlarmSettingsLength));
    // A shorter block leaves the trailing bytes 0x00. With the command byte, 62 block bytes fill
    // the body.
    return Body(Cmd::SetAlarmSettings).bytes(block).done();
}

QByteArray ModuleRequests::endExchange(bool end)
{
    return Body(end ? Cmd::EndExchange : Cmd::EndExchangeOff).done();
}

QByteArray ModuleRequests::sendUsbPassword(const QByteArray& text)
{
    // The password as wide as the USB password item holds it.
    return Body(Cmd::SendUSBPassword).field(text, USBPasswordWidth).done();
}

QByteArray ModuleRequests::setHour(quint8 hour)
{
    return Body(Cmd::SetHour).byte(hour).done();
}

// Takes a raw code byte instead of a Cmd, followed by the two index bytes.
QByteArray ModuleRequests::requestItem(quint8 code, quint8 firstIndex, quint8 secondIndex)
{
    return Body(code).byte(firstIndex).byte(secondIndex).done();
}

QByteArray ModuleRequests::readConnectionString()
{
    return requestItem(0x80, 0, 0);
}

QByteArray ModuleRequests::readUsbPassword()
{
    return requestItem(0x87, 0, 0);
}

} // namespace qel
