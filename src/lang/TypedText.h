#pragma once
// Texts the user types into the configuration (names, SMS phrases, SMS texts) are kept 8-bit in the current
// language's code page. This is the one place where a typed text becomes those bytes: a character the code
// page cannot hold refuses the whole text with a message, so nothing is ever stored as "?".

#include <QByteArray>
#include <QString>

#include <optional>

namespace qel::lang {

struct TypedText
{
    std::optional<QByteArray> bytes; // nothing when refused
    QString refusal;                 // why, naming the character; empty when accepted
};

// The text in code page codePage (a Windows code page number).
TypedText encodeTypedText(const QString& text, int codePage);
// The same in the current language's code page.
TypedText encodeTypedText(const QString& text);

// Bytes of the configuration as the user sees them: converted with the current language's code page.
QString decodeTypedText(const QByteArray& bytes);

} // namespace qel::lang
