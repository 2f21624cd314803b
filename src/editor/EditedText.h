#pragma once
// Turning a text the translator typed (Unicode) into the 8-bit text of a language, or refusing it.

#include "LanguageTable.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qel::editor {

struct EncodedText
{
    std::optional<QByteArray> bytes; // nothing when refused
    QString error;                   // why it was refused, naming the character and the code page
};

// Encodes text in the language's code page, a letter that the code page holds only as a letter and
// combining marks spelled that way. A character the code page cannot hold refuses the whole text.
EncodedText encodeForLanguage(const QString& text, const lang::Language& language);

// A one-line text (caption, list item, phrase): line breaks and tabs would split the file's line or its
// fields, so each becomes a space (a CR LF pair one space).
QString flattenLine(const QString& text);

} // namespace qel::editor
