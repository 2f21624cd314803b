#pragma once
// The composite single values of the configuration as the module and the template hold them.

#include <QByteArray>
#include <QString>

#include <optional>

namespace qel::config {

// A failed encoding: the message the user sees ("Ne HEX 4G", a conversion error).
struct CodecError
{
    QString message;
};

template <typename T> struct Encoded
{
    std::optional<T> value;
    CodecError error;
    bool ok() const { return value.has_value(); }
};

struct AddressAndPort
{
    QByteArray address;
    QByteArray port;
    bool operator==(const AddressAndPort&) const = default;
};

struct HeartbeatEventId
{
    bool on = false;
    QByteArray id = "602";
    bool operator==(const HeartbeatEventId&) const = default;
};

struct TimeOfDay
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool operator==(const TimeOfDay&) const = default;
};

namespace ValueCodecs {

// Address, then ":" and the port when the port is not empty.
QByteArray joinConnectionString(const QByteArray& address, const QByteArray& port);
// Split at the first ":", the port kept as it stands (a port the field does not offer is shown as held and
// goes back unchanged), so that joining the parts gives the text again.
AddressAndPort splitConnectionString(const QByteArray& text);

// The PIN's digits as nibbles from the top, the nibbles after the last digit 15. A non-digit fails.
Encoded<quint32> encodeAccessPin(const QByteArray& pin);
// Eight upper-case hexadecimal digits cut before the first "F".
QByteArray decodeAccessPin(quint32 word);

// Bit 15 = on; the three characters as hexadecimal nibbles in bits 8-11, 4-7, 0-3 (non-hex counts 0).
quint16 encodeHeartbeatEventId(const HeartbeatEventId& value);
HeartbeatEventId decodeHeartbeatEventId(quint16 word);

// The key text padded with "0" to 32 characters and cut to 32, read as 16 hexadecimal pairs.
Encoded<QByteArray> encodeEncryptionKey(const QByteArray& text);
// 32 upper-case hexadecimal characters; "00" for every byte missing from a short key.
QByteArray decodeEncryptionKey(const QByteArray& key);

// Kiss-off seconds to the module's units of 0.5 ms and back.
quint16 encodeKissOff(double seconds);
double decodeKissOff(quint16 word);
inline constexpr double DefaultKissOff = 0.8;
// Short decimal form (at most 15 significant digits) with the given separator ("0.8", "1,5").
QByteArray formatKissOff(double seconds, char decimalSeparator);
// Accepts either separator; text that is no number gives 0.8.
double parseKissOff(const QByteArray& text);
// Accepts either separator; nullopt for text that is no finite number.
std::optional<double> readKissOff(const QByteArray& text);

int timeToSeconds(const TimeOfDay& time);
TimeOfDay secondsToTime(int seconds);

// The module's impulse length: seconds, doubled for output mode 5 (received values halved).
int impulseLengthToModule(int seconds, int mode);
int impulseLengthFromModule(int value, int mode);

} // namespace ValueCodecs
} // namespace qel::config
