/*
 * Validates the new-language dialog's choices and appends the language they describe. The charset
 * and module code page tables are returned in list order, so a choice's index in the dialog is its
 * index here. addLanguage checks the name, the module code page, the name's uniqueness and the
 * charset in that order and reports the first failure. Otherwise it appends a copy of the source
 * language with the new name and code page fields.
 */
#include "NewLanguage.h"

#include "CodePage.h"

#include <array>

namespace qel::editor {

namespace {

constexpr std::array<CharsetChoice, 8> Charsets{{
    {"(255) OEM", 255},
    {"(238) Easteurope ", 238},
    {"(186) Baltic", 186},
    {"(204) Cyrilic", 204},
    {"(0)Ansi", 0},
    {"(161)Greek", 161},
    {"(162)Turkish", 162},
    {"(163)Vietnamese", 163},
}};

// A name's position is its module code page number, which addLanguage checks against this size.
constexpr std::array<const char*, 12> ModuleCodePages{
    "English",   "Russian", "Lithuanian", "Finnish", "Polish", "Latvian",
    "Potuguese", "Greek",   "Hungarian",  "Slovak",  "Czech",  "Turkish",
};

} // namespace

std::span<const CharsetChoice> charsetChoices()
{
    return Charsets;
}

std::span<const char* const> moduleCodePageChoices()
{
    return ModuleCodePages;
}

AddLanguageResult addLanguage(lang::LanguageList& table, int sourceLanguage, const QByteArray& name, int moduleCodePage,
                              int charsetChoice)
{
    AddLanguageResult result;
    if (name.isEmpty()) {
        result.error = QStringLiteral("Enter language name");
        return result;
    }
    if (moduleCodePage < 0 || moduleCodePage >= int(ModuleCodePages.size())) {
        result.error = QStringLiteral("Select QEL2 Codepage");
        return result;
    }
    // Compared as it will be stored: a longer name whose first characters are taken would be a duplicate.
    const QByteArray storedName = name.left(lang::MaxNameLength);
    for (const lang::Language& language : table) {
        if (language.name == storedName) {
            result.error = QStringLiteral("Language already exsists");
            return result;
        }
    }
    if (charsetChoice < 0 || charsetChoice >= int(Charsets.size())) {
        result.error = QStringLiteral("Select CharSet");
        return result;
    }
    lang::Language language;
    // A source index outside the table, such as -1, leaves the new language without forms or
    // phrases.
    if (sourceLanguage >= 0 && sourceLanguage < table.size()) {
        language.forms = table[sourceLanguage].forms;
        language.phrases = table[sourceLanguage].phrases;
    }
    language.name = storedName;
    language.charset = Charsets[charsetChoice].charset;
    language.moduleCodePage = moduleCodePage;
    // The code page follows from the chosen charset; the module code page supplies only its number
    // and name.
    language.codePage = lang::codePageOfCharset(language.charset);
    language.codePageName = lang::moduleCodePageName(moduleCodePage).left(lang::MaxCodePageNameLength);
    table.append(language);
    result.ok = true;
    return result;
}

} // namespace qel::editor
