#pragma once
// How numbers and booleans are written in the loader's files: decimal integers, booleans as "-1" and "0".

#include <QByteArray>

#include <optional>

namespace qel::config::TextValues {

// Strict decimal integer: an optional sign and digits only, within 32 bits.
std::optional<qint32> parseInteger(const QByteArray& text);
// Like parseInteger, but a value outside 0..2^32-1 is refused too; flag words are written unsigned.
std::optional<quint32> parseUnsigned(const QByteArray& text);
// "-1", "0", any other integer (non-zero is true), "True", "False" (any case); anything else is false.
bool parseBoolean(const QByteArray& text);
QByteArray formatBoolean(bool value);

} // namespace qel::config::TextValues
