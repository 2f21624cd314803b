#pragma once
// The one printable form of an 8-bit text that came from a module or a file: a terminal, a log or a message
// box must never receive its control bytes (an escape sequence retitles or clears a terminal, a NUL cuts a
// message short).

#include <QByteArray>
#include <QString>

namespace qel::text {

// Printable ASCII as it is; every other byte, and the backslash that introduces the escape, as \xNN.
QString printable(const QByteArray& text);

} // namespace qel::text
