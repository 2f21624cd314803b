#pragma once
// The module's own alphabet for national letters. Names and SMS texts go to the module through
// toModuleText and come back through fromModuleText, with the module code page (0..11) of the language.

#include <QByteArray>
#include <span>

namespace qel::lang {

// One pair of a module code page's table: a character of the language's Windows code page and the
// module's character for it.
struct CharPair
{
    unsigned char language;
    unsigned char module;
};

inline constexpr int ModuleCodePageCount = 12;

// The pairs of a module code page in search order; empty for page 0 and for pages outside 0..11, whose
// texts pass unchanged.
std::span<const CharPair> moduleCharPairs(int moduleCodePage);

// The module character of the first pair whose language character is c; c itself when none matches.
char toModuleChar(char c, int moduleCodePage);
// The language character of the first pair whose module character is c; c itself when none matches.
// Where several language characters share a module character, the first pair's one comes back.
char fromModuleChar(char c, int moduleCodePage);

// The character operations over a whole text; the length never changes.
QByteArray toModuleText(const QByteArray& text, int moduleCodePage);
QByteArray fromModuleText(const QByteArray& text, int moduleCodePage);

} // namespace qel::lang
