#pragma once
// Windows code pages of the languages: which one a font charset uses, and conversion of 8-bit texts to
// and from Unicode. Code pages are identified by their Windows number (1250, 1251, 1253, 1254, 1257, 1258).

#include <QByteArray>
#include <QString>
#include <optional>

namespace qel::lang {

// 186 -> 1257, 204 -> 1251, 161 -> 1253, 162 -> 1254, 163 -> 1258, anything else -> 1250.
int codePageOfCharset(int charset);

// The code page in force before any language is selected.
inline constexpr int DefaultCodePage = 1257;

// Each byte becomes one UTF-16 unit: bytes below 0x80 and bytes the code page leaves undefined become the
// character with the same number, the others the character the code page assigns. A code page number
// Qt does not know converts every byte to the character with the same number.
QString toUnicode(const QByteArray& text, int codePage);

// The reverse of toUnicode for edited texts. Returns nothing when a character of the text has no
// byte in the code page; an editor refuses such a text (see firstUnencodable for where it fails).
std::optional<QByteArray> fromUnicode(const QString& text, int codePage);

// Index of the first character of text that the code page cannot hold, or -1 when it holds all of them.
qsizetype firstUnencodable(const QString& text, int codePage);

} // namespace qel::lang
