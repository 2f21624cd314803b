/*
 * Escapes byte by byte: 0x20 to 0x7E pass except the backslash, and any other byte becomes
 * lowercase hex, so ESC gives \x1b and a backslash gives \x5c.
 */
#include "PrintableText.h"

namespace qel::text {

QString printable(const QByteArray& text)
{
    QString out;
    out.reserve(text.size());
    for (char c : text) {
        const quint8 b = quint8(c);
        if (b >= 0x20 && b < 0x7F && c != '\\')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace qel::text
