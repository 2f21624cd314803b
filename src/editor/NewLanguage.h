#pragma once
// Adding a language to the table as a copy of an existing one (the new-language dialog's work).

#include "LanguageTable.h"

#include <QString>
#include <span>

namespace qel::editor {

// The choices of the dialog's charset list, in list order.
struct CharsetChoice
{
    const char* text;
    int charset;
};
std::span<const CharsetChoice> charsetChoices();

// The module code page names the dialog offers, in number order (as the dialog spells them).
std::span<const char* const> moduleCodePageChoices();

struct AddLanguageResult
{
    bool ok = false;
    QString error; // "Enter language name", "Select QEL2 Codepage", "Language already exsists", "Select CharSet"
};

// Appends a language named name (cut to 30 characters) with the module code page moduleCodePage and the
// charset of charsetChoices()[charsetChoice], whose forms, components and phrases are copies of those of
// table[sourceLanguage]. moduleCodePage and charsetChoice are -1 when nothing is chosen. The name is 8-bit
// in the new language's code page.
AddLanguageResult addLanguage(lang::LanguageList& table, int sourceLanguage, const QByteArray& name, int moduleCodePage,
                              int charsetChoice);

} // namespace qel::editor
