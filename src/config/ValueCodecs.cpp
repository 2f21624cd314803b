/*
 * Converts configuration values between the text shown in the loader and the raw forms the module
 * stores: access PINs and heartbeat IDs as packed hex nibbles, the encryption key as 16 bytes from
 * 32 hex characters, kiss-off time in half-millisecond units, times of day as seconds, and impulse
 * lengths by mode. The functions share no state, and encoders that can reject input return an
 * Encoded holding either a value or an error text.
 */
#include "ValueCodecs.h"

#include <algorithm>
#include <cmath>

namespace qel::config::ValueCodecs {

namespace {

constexpr int AccessPinDigits = 8;
constexpr int KeyTextLength = 32;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

char hexDigit(int nibble)
{
    return "0123456789ABCDEF"[nibble & 0xF];
}

} // namespace

QByteArray joinConnectionString(const QByteArray& address, const QByteArray& port)
{
    return port.isEmpty() ? address : address + ':' + port;
}

AddressAndPort splitConnectionString(const QByteArray& text)
{
    // Only the first colon splits, so "host:80:x" gives port "80:x"; with no colon the port is
    // empty, which join leaves out.
    const qsizetype colon = text.indexOf(':');
    if (colon < 0)
        return {text, {}};
    return {text.left(colon), text.mid(colon + 1)};
}

Encoded<quint32> encodeAccessPin(const QByteArray& pin)
{
    // The field takes digits; a read-out also shows the nibbles 10 to 14 as "A" to "E", and they go back
    // as they came. "F" ends the PIN.
    const auto nibble = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'E') ? hexValue(c) : -1; };
    const bool valid = std::all_of(pin.begin(), pin.end(), [&](char c) { return nibble(c) >= 0; });
    if (!valid || pin.size() > AccessPinDigits)
        return {std::nullopt, {QStringLiteral("'%1' is not a valid access PIN").arg(QString::fromLatin1(pin))}};
    // Unfilled nibbles stay F, so "1234" packs to 0x1234FFFF and decodes back to "1234"; the first
    // character goes into the top nibble.
    quint32 word = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < pin.size(); ++i) {
        const int shift = 28 - int(i) * 4;
        word = (word & ~(quint32(0xF) << shift)) | (quint32(nibble(pin.at(i))) << shift);
    }
    return {word, {}};
}

QByteArray decodeAccessPin(quint32 word)
{
    // number() drops leading zero nibbles, so the text is padded back to eight digits before
    // cutting at the first F.
    QByteArray text = QByteArray::number(word, 16).toUpper().rightJustified(AccessPinDigits, '0');
    const qsizetype f = text.indexOf('F');
    return f < 0 ? text : text.left(f);
}

quint16 encodeHeartbeatEventId(const HeartbeatEventId& value)
{
    quint16 word = value.on ? 0x8000 : 0;
    for (int i = 0; i < 3; ++i) {
        const int nibble = i < value.id.size() ? hexValue(value.id.at(i)) : 0;
        // A non-hex character packs as 0; the three characters fill bits 8-11, 4-7 and 0-3, so
        // "1A2" with on set gives 0x81A2.
        word |= quint16((nibble < 0 ? 0 : nibble) << (8 - 4 * i));
    }
    return word;
}

HeartbeatEventId decodeHeartbeatEventId(quint16 word)
{
    HeartbeatEventId value;
    value.on = (word & 0x8000) != 0;
    value.id = QByteArray() + hexDigit(word >> 8) + hexDigit(word >> 4) + hexDigit(word);
    return value;
}

Encoded<QByteArray> encodeEncryptionKey(const QByteArray& text)
{
    // Short text is padded with '0' and long text cut to 32 characters, so "AB" becomes the byte
    // 0xAB followed by 15 zero bytes.
    const QByteArray padded = text.leftJustified(KeyTextLength, '0', true);
    QByteArray key;
    for (int i = 0; i < KeyTextLength; i += 2) {
        const int hi = hexValue(padded.at(i));
        const int lo = hexValue(padded.at(i + 1));
        if (hi < 0 || lo < 0)
            return {std::nullopt, {QStringLiteral("Ne HEX ") + QString::fromLatin1(padded.mid(i, 2))}};
        key += char(hi << 4 | lo);
    }
    return {key, {}};
}

QByteArray decodeEncryptionKey(const QByteArray& key)
{
    return key.left(KeyTextLength / 2).toHex().toUpper().leftJustified(KeyTextLength, '0');
}

quint16 encodeKissOff(double seconds)
{
    // One unit is 0.5 ms, so 1.4 s gives 2800; values past 32.7675 s clamp to 65535, and negative
    // values clamp to 0.
    const double units = std::round(seconds * 2000.0);
    return quint16(std::clamp(units, 0.0, 65535.0));
}

double decodeKissOff(quint16 word)
{
    return word * 0.0005;
}

QByteArray formatKissOff(double seconds, char decimalSeparator)
{
    // 15 significant digits drop the binary noise of a decoded or stepped value (1.4000000000000001).
    QByteArray text = QByteArray::number(seconds, 'g', 15);
    text.replace('.', decimalSeparator);
    return text;
}

std::optional<double> readKissOff(const QByteArray& text)
{
    QByteArray normal = text.trimmed();
    // A comma is read as the decimal point, so a file written with either system separator reads
    // back.
    normal.replace(',', '.');
    bool ok = false;
    const double value = normal.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

double parseKissOff(const QByteArray& text)
{
    return readKissOff(text).value_or(DefaultKissOff);
}

int timeToSeconds(const TimeOfDay& t)
{
    return t.hours * 3600 + t.minutes * 60 + t.seconds;
}

TimeOfDay secondsToTime(int s)
{
    return {s / 3600, (s / 60) % 60, s % 60};
}

int impulseLengthToModule(int seconds, int mode)
{
    // Mode 5 stores twice the seconds: 3 s becomes 6, and a stored 7 reads back as 3.
    return mode == 5 ? seconds * 2 : seconds;
}

int impulseLengthFromModule(int value, int mode)
{
    return mode == 5 ? value / 2 : value;
}

} // namespace qel::config::ValueCodecs
